#include "CBlock.h"
#include "CEditorUtils.h"
#include "CInspectorBindingTable.h"
#include "CIntrospectionProperty.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "CWidgetBindingTable.h"
#include "PanelFixture.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

// Every numeric field of both inspectors bound to a catalogue property accepts exactly the
// catalogue row's range (converted to the shown unit), on the real panel once the selection
// has bound it: a field that lets an author type more than the property holds stores a
// clamped value without a word.

namespace {

// Where a row's property lives, for the docked tables; the widget table's rows live in the
// delegate of a block of their kind.
enum class Target { ProjectStyle, Project, Style, Font, Item, Group, Page, Block, Delegate };

struct Limits
{
    double minimum = 0;
    double maximum = 0;
};

// The control's limits; a whole-number box says so (its limits are the shown ones cut toward zero).
bool spinBoxLimits(const QWidget* control, Limits* limits, bool* whole)
{
    if (const auto* integer = qobject_cast<const QSpinBox*>(control)) {
        *limits = {double(integer->minimum()), double(integer->maximum())};
        *whole = true;
        return true;
    }
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(control)) {
        *limits = {real->minimum(), real->maximum()};
        *whole = false;
        return true;
    }
    return false;
}

// A stored value as the control shows it: (stored - addendum) * factor.
double shown(const QWidget* control, double stored)
{
    bool ok = false;
    const double addendum = control->property(CEditorUtils::uiValueAddendumProperty()).toDouble(&ok);
    if (ok)
        stored -= addendum;
    const double factor = control->property(CEditorUtils::uiValueFactorProperty()).toDouble(&ok);
    return ok ? stored * factor : stored;
}

// Fields whose lowest value is not the catalogue's, on purpose: the project's screen size keeps
// the form's (page geometry divides by it) and the screensaver's 0 is its stored "not set".
const char* const kOwnMinimum[] = {"magazineWidth", "magazineHeight", "magazineScreensaverActivationTime"};

} // namespace

class tst_InspectorRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<PanelFixture>();
        for (int kind = 0; kind < 27; ++kind)
            m_blocks.append(new CBlock(CBlock::DelegateEnum(kind), m_fixture->page));
    }
    void cleanupTestCase()
    {
        m_blocks.clear();
        m_fixture.reset();
    }

    void fieldTakesTheCatalogueRange_data();
    void fieldTakesTheCatalogueRange();

private:
    CAbstractGeneratedClass* select(Target target, int kind)
    {
        PanelFixture& f = *m_fixture;
        CBlock* block = m_blocks.at(kind);
        switch (target) {
        case Target::ProjectStyle:
            return f.magazine->styleMagazine();
        case Target::Project:
            return f.magazine;
        case Target::Group:
            f.select(f.group);
            return f.group;
        case Target::Page:
            f.select(f.page);
            return f.page;
        default:
            break;
        }
        f.select(block);
        switch (target) {
        case Target::Style:
            return block->style();
        case Target::Font:
            return block->style()->font(0);
        case Target::Delegate:
            return block->delegate();
        default:
            return block;
        }
    }

    std::unique_ptr<PanelFixture> m_fixture;
    QList<CBlock*> m_blocks;
};

void tst_InspectorRanges::fieldTakesTheCatalogueRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    const auto isNumeric = [](const char* className) {
        return qstrcmp(className, "QSpinBox") == 0 || qstrcmp(className, "QDoubleSpinBox") == 0;
    };
    const Target docked[] = {Target::ProjectStyle, Target::Project, Target::Style, Target::Font,
                             Target::Item,         Target::Page,    Target::Block};
    const QVector<CInspectorBindingTable::Table> tables = CInspectorBindingTable::all();
    for (int t = 0; t < tables.size(); ++t) {
        for (int i = 0; i < tables.at(t).count; ++i) {
            const CInspectorBindingRow& row = tables.at(t).rows[i];
            if (!isNumeric(row.className))
                continue;
            Target target = docked[t];
            if (target == Target::Item && (row.flags & CInspectorBindingTable::GroupsOnly))
                target = Target::Group;
            QTest::newRow(row.field) << QString::fromLatin1(row.field) << int(target) << 0 << row.index;
        }
    }
    for (const CWidgetBindingTable::Row* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        if (isNumeric(row->className))
            QTest::newRow(row->control) << QString::fromLatin1(row->control) << int(Target::Delegate) << row->kind
                                        << row->index;
    }
}

void tst_InspectorRanges::fieldTakesTheCatalogueRange()
{
    QFETCH(QString, field);
    QFETCH(int, target);
    QFETCH(int, kind);
    QFETCH(int, index);
    CAbstractGeneratedClass* object = select(Target(target), kind);
    QVERIFY(object);
    const CIntrospectionProperty row = CEditorUtils::getIntrospectionPropertyInfo(object, index);
    auto* control = m_fixture->panel->findChild<QWidget*>(field);
    QVERIFY(control);
    Limits limits;
    bool whole = false;
    QVERIFY(spinBoxLimits(control, &limits, &whole));
    bool hasMinimum = false;
    bool hasMaximum = false;
    const double minimum = shown(control, row.minimum.toDouble(&hasMinimum));
    const double maximum = shown(control, row.maximum.toDouble(&hasMaximum));
    const double slack = 1e-6;
    const bool ownMinimum = std::any_of(std::begin(kOwnMinimum), std::end(kOwnMinimum),
                                        [&field](const char* name) { return field == QLatin1String(name); });
    if (hasMinimum && !ownMinimum)
        QCOMPARE(limits.minimum, whole ? std::trunc(minimum + std::copysign(slack, minimum)) : minimum);
    if (hasMaximum)
        QCOMPARE(limits.maximum, whole ? std::trunc(maximum + std::copysign(slack, maximum)) : maximum);
}

QTEST_MAIN(tst_InspectorRanges)
#include "tst_inspectorranges.moc"
