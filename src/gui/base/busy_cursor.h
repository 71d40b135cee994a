#pragma once
// The wait cursor of a long piece of work (checking, comparing, opening), shown for the lifetime of
// the object and restored also on an early return.

#include <QCursor>
#include <QGuiApplication>

namespace trell {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace trell
