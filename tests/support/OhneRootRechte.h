#pragma once

#include <QtGlobal>

#include <unistd.h>

// Runs a block as an unprivileged user when the tests run as root, where file permissions stop nobody.
class OhneRootRechte
{
public:
    OhneRootRechte()
    {
        if (geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_ok = m_gewechselt = seteuid(65534) == 0;
    }
    ~OhneRootRechte()
    {
        if (m_gewechselt && seteuid(0) != 0)
            qFatal("could not return to the root user");
    }
    OhneRootRechte(const OhneRootRechte&) = delete;
    OhneRootRechte& operator=(const OhneRootRechte&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
    bool m_gewechselt = false;
};
