/*
 * Downloads one HTTPS resource with libcurl, writing each chunk to a QSaveFile as it arrives
 * instead of holding the body in memory. The write callback and the code after the transfer share
 * a Sink, which counts the bytes and records a failed write. The target file is replaced by the
 * commit at the very end, once the transfer result, the status and the Sink have been checked.
 */
#include "platform/http/HttpsDownload.h"

#include <curl/curl.h>

#include <QSaveFile>
#include <memory>
#include <mutex>

#include "platform/http/HttpsPost.h"

namespace zefra::http {

namespace {

struct Sink {
    QSaveFile* file = nullptr;
    qint64 written = 0;
    qint64 limit = 0;
    bool failed = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = qint64(size * count);
    // Counted before the write, so a chunk that would pass the limit is not written: with a limit
    // of 100 and 90 written, a chunk of 20 makes 110 and stops.
    sink->written += n;
    if (sink->written > sink->limit || sink->file->write(data, n) != n) {
        sink->failed = true;
        return 0;  // stops the transfer
    }
    return size * count;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

bool downloadToFile(const QString& address, const QString& file, const DownloadOptions& options) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const HttpTarget target = splitAddress(address);
    if (target.host.isEmpty() || target.host.contains(QLatin1Char(' '))) return false;
    const QByteArray url = QStringLiteral("https://%1%2").arg(target.host, target.path).toUtf8();

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    Sink sink{&out, 0, options.maxBytes, false};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(options.maxRedirects));
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Zefra");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = options.trustedCaFile.toLocal8Bit();
    if (!ca.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, ca.constData());
        // Clears the default CA directory, which could otherwise be trusted beside the file.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
    // No byte for the stall time (at least one second) ends the transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl takes whole seconds here and 0 would switch the check off: 1500 ms gives 1, and 400
    // ms is raised from 0 to 1.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                     long(std::max<qint64>(1, options.stallTimeout.count() / 1000)));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(e);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports success for a 404 too, so without the status test an error page would
    // replace the file.
    if (result != CURLE_OK || status != 200 || sink.failed) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace zefra::http
