#pragma once

// The editor's busy state from the sources that put it there. Each source has its own flag: the
// editor is busy while any of them is on, so one source ending does not re-enable editing for
// another. The scripting state of before the first source started is kept to be given back.
class CBusySources
{
public:
    static constexpr int count = 3;

    bool busy() const { return m_busy; }
    // Sets the flag of `source` (0 to count - 1); true when the editor's busy state changed with it.
    bool set(int source, bool on);

    void setScriptingDisabledBefore(bool disabled) { m_scriptingDisabledBefore = disabled; }
    bool scriptingDisabledBefore() const { return m_scriptingDisabledBefore; }

private:
    bool m_sources[count] = {};
    bool m_busy = false;
    bool m_scriptingDisabledBefore = false;
};
