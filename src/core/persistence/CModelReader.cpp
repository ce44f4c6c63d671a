#include "CModelReader.h"

#include "CMagazine.h"
#include "CModelBuilder.h"
#include "CModelTokenPipe.h"
#include "CModelXmlDevice.h"
#include "CXmlData.h"
#include "CProject.h"
#include "CStyleMagazine.h"

#include <QBuffer>
#include <QDebug>
#include <QXmlStreamReader>

namespace {

constexpr int kSystemColorsIndex = CStyleMagazineProperties::SystemColorsRow;

// How far a model's first element may stand from its start, and its project style: far past
// any real model, so that a text without them is given up early and never held whole.
constexpr qint64 kHeadReach = 64 << 10;
constexpr qint64 kStyleReach = 16 << 20;

// The header, read with the input cut at its head: a text that is no model is refused there.
bool readHead(CModelXmlDevice* input, QXmlStreamReader& xml, CModelReader::Summary* summary)
{
    input->setReach(kHeadReach);
    const bool model = CModelTokenizer::readHeader(xml, summary);
    input->setReach(0);
    return model;
}

// The project's system colours, read on from the header of `reader`.
QString findSystemColors(QXmlStreamReader& reader)
{
    int depth = 1;
    bool inProjectStyle = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("projectStyle") && depth == 3)
                inProjectStyle = true;
            else if (inProjectStyle && reader.name() == QLatin1String("p")
                     && reader.attributes().value(QLatin1String("n")) == QLatin1String("systemColors"))
                return CModelTokenizer::elementText(reader);
            else if (reader.name() == QLatin1String("object") && depth > 2)
                return QString(); // the project style comes before the pages
        } else if (reader.isEndElement()) {
            if (inProjectStyle && reader.name() == QLatin1String("projectStyle"))
                return QString();
            --depth;
        }
    }
    return QString();
}

// The model's head, read ahead: whether the text is a model at all, and the project's system
// colours, so that colour values naming them are kept. Both come before the pages: the input
// holds what is read here (a few KiB; kStyleReach at most) and gives it again to the reader
// that builds.
bool readAhead(CModelXmlDevice* input, CModelReader::Summary* summary, QString* systemColors)
{
    input->mark();
    QXmlStreamReader reader(input);
    const bool model = readHead(input, reader, summary);
    if (model) {
        input->setReach(kStyleReach);
        *systemColors = findSystemColors(reader);
        input->setReach(0);
    }
    input->rewind();
    return model;
}

// A problem of the input, when there is one, is why the model failed: the reader's complaint
// about the text cut short is beside the point.
void takeProblem(const CModelXmlDevice& input, CModelReader::Summary* summary)
{
    if (!input.failed())
        return;
    summary->valid = false;
    summary->damaged = true;
    summary->error = input.problem();
}

// A model file in memory, as a device.
class MemoryFile
{
public:
    explicit MemoryFile(const QByteArray& bytes)
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    QIODevice* device() { return &m_buffer; }

private:
    QBuffer m_buffer;
};

} // namespace

CModelReader::Summary CModelReader::readInto(QIODevice* file, CProject* project, const std::function<bool()>& aborted)
{
    Summary summary;
    CModelXmlDevice input(file, aborted);
    input.splitLongRuns();
    input.start();
    QString systemColors;
    // An input that failed ahead (an abort among them) is not read again from what it holds.
    if (!readAhead(&input, &summary, &systemColors) || input.failed()) {
        project->clearModel();
        takeProblem(input, &summary);
        return summary;
    }
    // The text is read from here on while the previous model is taken down: its tokens on one
    // thread, its inflation on another, which took as long as the tokens and held the builder.
    const bool threaded = !file->isSequential() && file->size() - file->pos() >= pipelineFrom;
    if (threaded)
        input.readOnThread();
    CModelTokenPipe pipe(&input, threaded);
    project->clearModel();
    if (!systemColors.isEmpty())
        project->magazine()->styleMagazine()->setProperty(kSystemColorsIndex, systemColors);
    CModelBuilder builder(&pipe, project);
    summary.valid = builder.run(&summary);
    if (builder.inputCounts())
        takeProblem(input, &summary);
    if (!summary.valid)
        project->clearModel();
    return summary;
}

CModelReader::Summary CModelReader::scan(QIODevice* file, const std::function<bool()>& aborted)
{
    // Reading into a private project is the one way to know every name exactly as a load does.
    CProject scratch(nullptr, false);
    return readInto(file, &scratch, aborted);
}

CModelReader::Summary CModelReader::scan(const QByteArray& file)
{
    MemoryFile memory(file);
    return scan(memory.device());
}

CModelReader::Summary CModelReader::scanHeader(QIODevice* file)
{
    Summary summary;
    CModelXmlDevice input(file);
    input.start();
    QXmlStreamReader reader(&input);
    // A problem past the head, where it stopped reading, is not seen here.
    summary.valid = readHead(&input, reader, &summary);
    if (!summary.valid)
        takeProblem(input, &summary);
    return summary;
}

CModelReader::Summary CModelReader::scanHeader(const QByteArray& file)
{
    MemoryFile memory(file);
    return scanHeader(memory.device());
}

bool CModelReader::read(QIODevice* file, CProject* project, QString* error)
{
    if (!project)
        return false;
    const Summary summary = readInto(file, project, {});
    if (!summary.valid) {
        if (error)
            *error = summary.error;
        return false;
    }
    project->setFormatNumber(summary.format);
    if (summary.format <= 16) {
        CXmlData::needImportTopBar = summary.topBar;
        CXmlData::needImportBottomBar = summary.bottomBar;
    }
    // Every id read was reserved as it was read, and every other one was new: the ids left to
    // new objects already start above them all.
    project->updatePagesCount();
    return true;
}

bool CModelReader::read(const QByteArray& file, CProject* project, QString* error)
{
    MemoryFile memory(file);
    return read(memory.device(), project, error);
}
