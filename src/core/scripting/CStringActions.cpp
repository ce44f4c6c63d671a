/*
 * Registers the script actions that edit, hash, encrypt and decrypt the text in a delegate's
 * "string" property. Editing actions are mostly pure functions from the current text and the
 * arguments to a new text; a shared wrapper reads the property, runs the function and stores the
 * result, raising events only when the text differs. Hashing and the cipher leave the source text
 * alone and write their results to other properties of the same delegate.
 */
#include "CStringActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"
#include "CStringCipher.h"

#include <QCryptographicHash>
#include <functional>

namespace {

using Context = CScriptActions::Context;

constexpr int kStringKind = CBlock::DelegateVarString;

QString currentString(const Context& context)
{
    return context.delegate ? context.delegate->property("string").toString() : QString();
}

// Stores the new string and its derived values; false when nothing changed.
bool storeString(const Context& context, const QString& value, bool silent = false)
{
    // An unchanged value ends here, so setting the same text twice raises events once. A null and
    // an empty QString compare equal, so emptying an unset string is no change either.
    if (!context.delegate || currentString(context) == value)
        return false;
    // The property is written before the events are raised, so a script that reacts to them reads
    // the new text.
    context.delegate->setProperty("string", value);
    if (!silent) {
        context.emitEvent("eventStringChanged");
        context.emitEvent(value.isEmpty() ? "eventStringEmpty" : "eventStringNotEmpty");
    }
    return true;
}

// Replaces the text between each `begin` and the next `end` after it; the markers stay.
QString replaceBetween(const QString& text, const QString& begin, const QString& end, const QString& replacement)
{
    // With both markers empty, indexOf would match at the current position again and again and the
    // loop would never advance.
    if (begin.isEmpty() || end.isEmpty())
        return text;
    QString result;
    int position = 0;
    while (true) {
        const int open = text.indexOf(begin, position);
        // The search for the end starts behind the begin marker, so both markers may be the same
        // text, as in "*a*".
        const int close = open < 0 ? -1 : text.indexOf(end, open + begin.size());
        if (open < 0 || close < 0)
            break;
        // For "a[b]c[d]" with "[", "]" and "x", the first round finds open 1 and close 3, appends
        // "a[" + "x" + "]" and goes on at 4; the second appends "c[x]", giving "a[x]c[x]".
        result += text.mid(position, open + begin.size() - position) + replacement + end;
        // The search continues in the source text, not in the result, so markers inside the
        // replacement are not matched again.
        position = close + end.size();
    }
    // The rest is copied as it is, including a begin marker that has no end after it.
    return result + text.mid(position);
}

using Transform = std::function<QString(const QString& value, const QVariantList& arguments)>;

// Wraps a text function as a handler: current text in, result through storeString. With
// reportReplaced, eventStringReplaced follows the change events, and is left out when the
// replacement gives the same text.
void addTransform(const QString& name, Transform transform, bool reportReplaced = false)
{
    CScriptActions::add(CScriptActions::Content, kStringKind, name,
                        [transform, reportReplaced](const Context& c, const QVariantList& a) {
                            if (storeString(c, transform(currentString(c), a)) && reportReplaced)
                                c.emitEvent("eventStringReplaced");
                        });
}

// A missing or non-numeric argument reads as 0, so the actions below need no check for the number
// of arguments.
int intArgument(const QVariantList& arguments, int index) { return arguments.value(index).toInt(); }

} // namespace

void CStringActions::registerHandlers()
{
    using A = CScriptActions;
    addTransform(QStringLiteral("actionSetString"), [](const QString&, const QVariantList& a) { return a.value(0).toString(); });
    // Calls storeString directly because the wrapper has no silent mode.
    A::add(A::Content, kStringKind, QStringLiteral("actionSetStringSilent"),
           [](const Context& c, const QVariantList& a) { storeString(c, a.value(0).toString(), true); });
    addTransform(QStringLiteral("actionAppendString"),
                 [](const QString& s, const QVariantList& a) { return s + a.value(0).toString(); });
    addTransform(QStringLiteral("actionPrependString"),
                 [](const QString& s, const QVariantList& a) { return a.value(0).toString() + s; });
    addTransform(
        QStringLiteral("actionReplaceString"),
        [](const QString& s, const QVariantList& a) {
            const QString search = a.value(0).toString();
            // QString::replace with an empty search text would insert the replacement around the
            // characters, so an empty search changes nothing. The copy is needed since replace()
            // works in place.
            return search.isEmpty() ? s : QString(s).replace(search, a.value(1).toString());
        },
        true);
    addTransform(
        QStringLiteral("actionReplaceBetweenString"),
        [](const QString& s, const QVariantList& a) {
            return replaceBetween(s, a.value(0).toString(), a.value(1).toString(), a.value(2).toString());
        },
        true);
    addTransform(QStringLiteral("actionRemoveString"), [](const QString& s, const QVariantList& a) {
        const int position = intArgument(a, 0);
        const int count = intArgument(a, 1);
        // "abcdef" with position 1 and count 3 gives "aef"; a count running past the end removes
        // up to the end. A negative position is turned away here because QString::remove could
        // count it from the end.
        return position < 0 || count <= 0 ? s : QString(s).remove(position, count);
    });
    addTransform(QStringLiteral("actionSectionString"), [](const QString& s, const QVariantList& a) {
        // "a,b,c,d" with ",", 1 and 2 gives "b,c". A missing last index is 0, not QString's
        // default of -1, so a start of 1 alone gives an empty text.
        return s.section(a.value(0).toString(), intArgument(a, 1), intArgument(a, 2));
    });
    addTransform(QStringLiteral("actionSimplifiedString"), [](const QString& s, const QVariantList&) { return s.simplified(); });
    addTransform(QStringLiteral("actionLeftString"), [](const QString& s, const QVariantList& a) {
        // QString::left returns the whole text for a negative length; the clamp makes -1 give an
        // empty text instead.
        return s.left(qMax(0, intArgument(a, 0)));
    });
    addTransform(QStringLiteral("actionRightString"), [](const QString& s, const QVariantList& a) {
        return s.right(qMax(0, intArgument(a, 0)));
    });
    addTransform(QStringLiteral("actionUppercaseString"), [](const QString& s, const QVariantList&) { return s.toUpper(); });
    addTransform(QStringLiteral("actionLowercaseString"), [](const QString& s, const QVariantList&) { return s.toLower(); });
    addTransform(QStringLiteral("actionTruncateString"), [](const QString& s, const QVariantList& a) {
        const int position = intArgument(a, 0);
        // Unlike actionLeftString, a negative position keeps the whole text; 0 empties it.
        return position < 0 ? s : s.left(position);
    });
    A::add(A::Content, kStringKind, QStringLiteral("actionHashString"), [](const Context& c, const QVariantList&) {
        if (!c.delegate)
            return;
        // The hashes are taken over the UTF-8 bytes as they are at this call; a later change of
        // the string does not update them.
        const QByteArray data = currentString(c).toUtf8();
        const struct {
            const char* property;
            QCryptographicHash::Algorithm algorithm;
        } hashes[] = {{"hashMd5", QCryptographicHash::Md5},
                      {"hashSha1", QCryptographicHash::Sha1},
                      {"hashSha256", QCryptographicHash::Sha256},
                      {"hashSha512", QCryptographicHash::Sha512}};
        // All four properties are set, as lowercase hex, before the one event that announces them.
        for (const auto& hash : hashes)
            c.delegate->setProperty(hash.property, QString::fromLatin1(QCryptographicHash::hash(data, hash.algorithm).toHex()));
        c.emitEvent("eventStringHashed");
    });
    // Both directions write cryptedString; a failure leaves it empty with a reason and no event.
    A::add(A::Content, kStringKind, QStringLiteral("actionEncryptString"), [](const Context& c, const QVariantList& a) {
        if (!c.delegate)
            return;
        QString error;
        const QString result = CStringCipher::encrypt(currentString(c), a.value(0).toString(), &error);
        c.delegate->setProperty("cryptedString", result);
        // An empty result can only mean failure: even an empty text encrypts to salt, nonce and
        // tag, 44 bytes or 60 Base64 characters.
        if (result.isEmpty())
            c.refuse(error);
        else
            c.emitEvent("eventStringCrypted");
    });
    A::add(A::Content, kStringKind, QStringLiteral("actionDecryptString"), [](const Context& c, const QVariantList& a) {
        if (!c.delegate)
            return;
        QString error;
        bool ok = false;
        // Success is read from the flag and not from the result, because decrypting an encrypted
        // empty text rightly gives an empty string.
        const QString result = CStringCipher::decrypt(currentString(c), a.value(0).toString(), &ok, &error);
        c.delegate->setProperty("cryptedString", result);
        if (ok)
            c.emitEvent("eventStringCrypted");
        else
            c.refuse(error);
    });
}
