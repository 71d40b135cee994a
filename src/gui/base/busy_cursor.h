#pragma once
// The wait cursor of long work (opening, saving, a batch of swaps, an import), restored when the
// work ends, also on an early return.

#include <QCursor>
#include <QGuiApplication>

namespace trell {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    // Restores the cursor before the end of the scope (before a message box, say).
    void release()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

} // namespace trell
