/*
 * Puts the fixed English words of the bundled templates into the user's language. Both public
 * functions go through templateWord(), which uses the English text itself as the key. translate()
 * walks the object tree from the root down, each object before its children, and writes a title or
 * text only where the translation differs, so that unchanged objects see no setter call.
 */
#include "CTemplateTexts.h"

#include "CBase.h"
#include "CBlock.h"
#include "CGeneratedClass.h"

#include <QCoreApplication>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP lines below. Those spell it out because Qt's
// extraction tool reads literals from the source; with another name here, lookups would miss the
// entries.
const char kContext[] = "CTemplateTexts";

// Every word of the templates in resources/fixtures/templates and of their list, so that the
// translations know them.
[[maybe_unused]] const char* const kWords[] = {
    QT_TRANSLATE_NOOP("CTemplateTexts", "Blank"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Basic"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Article"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Cover"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Navigation"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Master page"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Page 1"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Contents"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Heading"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Headline"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Lead"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Body"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Title"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Subtitle"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Text"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Headline of the article"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "A short lead that tells what the article is about."),
    QT_TRANSLATE_NOOP("CTemplateTexts", "The text of the article."),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Title of the issue"),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Write your text here."),
    QT_TRANSLATE_NOOP("CTemplateTexts", "Your title"),
};

QString templateWord(const QString& english)
{
    // For an unknown word Qt returns the source text, which is how the callers recognise that
    // there is nothing to write.
    return english.isEmpty() ? english : QCoreApplication::translate(kContext, english.toUtf8().constData());
}

} // namespace

QString CTemplateTexts::name(const QString& english) { return templateWord(english); }

void CTemplateTexts::translate(CBase* root)
{
    if (!root)
        return;
    // The whole title is the key: "Page 1" is in the list above, while "Page 2" is not. The root's
    // own title is translated too, not only those below it.
    const QString title = templateWord(root->title());
    if (title != root->title())
        root->setTitle(title);
    if (auto* block = qobject_cast<CBlock*>(root); block && block->delegateType() == CBlock::DelegateArticle) {
        if (CGeneratedClass* delegate = block->delegate()) {
            // A delegate without a "text" property yields an empty string, which comes back
            // unchanged, so no property is added to it.
            const QString text = delegate->QObject::property("text").toString();
            const QString words = templateWord(text);
            if (words != text)
                delegate->QObject::setProperty("text", words);
        }
    }
    for (int i = 0; i < root->childCount(); ++i)
        translate(root->childAt(i));
}
