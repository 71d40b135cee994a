<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>trell::Cli</name>
    <message>
        <location filename="../src/cli/parser.cpp" line="+522"/>
        <source>--language needs a value: zh_CN (Chinese) or en (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--language %1: not a language of trellmoor-cli; zh_CN (Chinese) or en (English)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
