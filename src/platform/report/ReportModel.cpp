#include "platform/report/ReportModel.h"

namespace zefra::report {

ViewBase& viewBase(ReportView& view) {
    return std::visit([](auto& v) -> ViewBase& { return v; }, view);
}

const ViewBase& viewBase(const ReportView& view) {
    return std::visit([](const auto& v) -> const ViewBase& { return v; }, view);
}

void Report::clear() {
    name.clear();
    dataSources.clear();
    pages.clear();
    nameCounters_.clear();
}

ReportPage& Report::addPage() {
    pages.emplace_back();
    pages.back().name = uniqueName(QStringLiteral("Page"));
    return pages.back();
}

MasterDataBand& Report::addBand(ReportPage& page) {
    page.bands.emplace_back();
    page.bands.back().name = uniqueName(QStringLiteral("MasterData"));
    return page.bands.back();
}

GroupHeaderBand& MasterDataBand::addGroupHeader(const FieldRef& condition, bool startNewPage) {
    groupHeaders.emplace_back();
    GroupHeaderBand& header = groupHeaders.back();
    header.name = name + QStringLiteral("Header") + QString::number(groupHeaders.size());
    header.condition = condition;
    header.startNewPage = startNewPage;
    return header;
}

QString Report::uniqueName(const QString& base) {
    const int n = ++nameCounters_[base];
    return base + QString::number(n);
}

void Report::addDataSource(ReportDataSource* source, const QString& name) {
    if (!source) return;
    dataSources.append(ReportSource{source, name.isEmpty() ? source->userName() : name});
}

ReportDataSource* Report::findDataSource(const QString& name) const {
    for (const ReportSource& s : dataSources)
        if (s.source && s.name.compare(name, Qt::CaseInsensitive) == 0) return s.source;
    return nullptr;
}

}  // namespace zefra::report
