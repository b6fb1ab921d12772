#pragma once

#include "rtf/RtfDecodedText.h"

#include <QMutex>

#include <memory>

class RtfTokenList;

// The decoded text of one token stream, made when first asked for and then shared by every
// copy of the document (a template and its letters decode once).
class RtfDecodedSlot {
public:
    const std::shared_ptr<const RtfDecodedText>& Get(const RtfTokenList& tokens);

private:
    QMutex m_mutex;
    std::shared_ptr<const RtfDecodedText> m_decoded;
};
