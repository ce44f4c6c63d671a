#pragma once

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours QML and JavaScript: keywords, type names, comments and string literals.
class CQmSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CQmSyntaxHighlighter(QTextDocument* parent);

    // How many pattern rules colour each block (before the multi-line comment pass).
    int ruleCount() const { return m_rules.size(); }

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    QVector<Rule> m_rules;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_commentFormat;
    QTextCharFormat m_typeFormat;
};
