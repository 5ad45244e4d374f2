#pragma once

#include <QString>
#include <chrono>

namespace zefra::http {

struct DownloadOptions {
    // A PEM file of the certificate authorities to trust instead of the
    // system's trust store; empty: the system's store.
    QString trustedCaFile;
    std::chrono::milliseconds connectTimeout{60000};
    // The transfer is given up when no byte arrives for this long.
    std::chrono::milliseconds stallTimeout{60000};
    qint64 maxBytes = 50 * 1024 * 1024;  // a bigger reply is refused
    int maxRedirects = 5;
};

// Fetches an address with a GET over HTTPS (whatever scheme it names; peer
// and host verification on, redirects followed to HTTPS addresses only) and
// writes the body to `file`, replacing it only when the whole reply arrived
// with status 200. Returns false when anything failed; the file is then left
// as it was. Never throws.
bool downloadToFile(const QString& address, const QString& file,
                    const DownloadOptions& options = {});

}  // namespace zefra::http
