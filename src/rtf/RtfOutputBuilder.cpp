#include "rtf/RtfOutputBuilder.h"

class RtfOutputBuilderPrivate {
public:
    QByteArray bytes;
    int count = 0;
};

RtfOutputBuilder::RtfOutputBuilder() : m_d(std::make_unique<RtfOutputBuilderPrivate>()) {}
RtfOutputBuilder::~RtfOutputBuilder() = default;
RtfOutputBuilder::RtfOutputBuilder(RtfOutputBuilder&&) noexcept = default;
RtfOutputBuilder& RtfOutputBuilder::operator=(RtfOutputBuilder&&) noexcept = default;

void RtfOutputBuilder::Append(const RtfDocument& document) {
    if (m_d->count == 0)
        m_d->bytes = document.ToBytes();
    ++m_d->count;
}

int RtfOutputBuilder::count() const {
    return m_d->count;
}

QByteArray RtfOutputBuilder::ToBytes() const {
    return m_d->bytes;
}

RtfDocument RtfOutputBuilder::ToDocument() const {
    return RtfDocument::Parse(ToBytes());
}
