#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace lexidot::bench {

// This process's memory from the kernel's own count, in megabytes: "VmRSS"
// (resident), "RssAnon" (its heap's share), "VmHWM" (the most VmRSS was).
inline double residentMegabytes(const char* kind = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray prefix = QByteArray(kind) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace lexidot::bench
