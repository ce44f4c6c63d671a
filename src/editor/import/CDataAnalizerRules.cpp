/*
 * Supplies the default table that turns a file kind, alone or in a group, into a widget kind, and
 * answers the lookups made in it or in a caller's edited copy.
 */
#include "CDataAnalizerRules.h"

namespace {

struct RuleRow
{
    CDataType::DataType type;
    bool multi;
    CBlock::DelegateEnum delegate;
};

const RuleRow kDefaultRows[] = {
    {CDataType::Image, false, CBlock::DelegateArticle},
    {CDataType::Image, true, CBlock::DelegateGallery},
    {CDataType::Video, false, CBlock::DelegateVideo},
    {CDataType::Video, true, CBlock::DelegateVideo},
    {CDataType::Audio, false, CBlock::DelegateAudio},
    {CDataType::PdfViewerDocument, false, CBlock::DelegatePdfViewer},
    {CDataType::Pdf, false, CBlock::DelegateGallery},
    {CDataType::Text, false, CBlock::DelegateArticle},
    {CDataType::QmlAddon, false, CBlock::DelegateQml},
    {CDataType::Model3D, false, CBlock::DelegateModel3D},
};

// Tried in this order: the first group kind with a widget kind enables grouping.
const CDataType::DataType kRuleGroupKinds[] = {CDataType::Image, CDataType::Audio, CDataType::Video, CDataType::Pdf,
                                           CDataType::Text};

} // namespace

const CDataAnalizerRules CDataAnalizerRules::DefaultRules = defaultRules();

CDataAnalizerRules defaultRules()
{
    CDataAnalizerRules rules;
    for (const RuleRow& row : kDefaultRows)
        rules.insert(CDataAnalizerRules::Key(row.type, row.multi), row.delegate);
    rules.webDelegate = CBlock::DelegateWeb;
    rules.webVideoDelegate = CBlock::DelegateYouTube;
    return rules;
}

// The pair must match exactly, with no fallback from group to single: by default (Audio, false)
// gives DelegateAudio, but (Audio, true) gives DelegateNone.
CBlock::DelegateEnum CDataAnalizerRules::dataBlock(CDataType::DataTypes type, bool multi) const
{
    return value(Key(type, multi), CBlock::DelegateNone);
}

// A stored DelegateNone counts as absent, so a group can be switched off either way. With the
// defaults the Image group already answers true; turning grouping off there takes clearing both
// the Image and the Video group.
bool CDataAnalizerRules::isMultiFileBlocksEnabled() const
{
    for (const CDataType::DataType type : kRuleGroupKinds) {
        const auto found = constFind(Key(type, true));
        if (found != constEnd() && found.value() != CBlock::DelegateNone)
            return true;
    }
    return false;
}
