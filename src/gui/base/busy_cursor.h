#pragma once
// The wait cursor of a long piece of work: shown while the object lives, or until release() (so
// that a message at the end of the work shows the normal cursor).

#include <QCursor>
#include <QGuiApplication>

namespace trell {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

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
