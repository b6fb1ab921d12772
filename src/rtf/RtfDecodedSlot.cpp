/*
 * Decodes the tokens on the first Get, under the mutex, and returns that same result to every
 * later call, whatever tokens it passes.
 */
#include "rtf/RtfDecodedSlot.h"

#include "rtf/RtfTextDecoder.h"

const std::shared_ptr<const RtfDecodedText>& RtfDecodedSlot::Get(const RtfTokenList& tokens) {
    const QMutexLocker lock(&m_mutex);
    if (!m_decoded)
        m_decoded = std::make_shared<const RtfDecodedText>(RtfTextDecoder::Decode(tokens));
    return m_decoded;
}
