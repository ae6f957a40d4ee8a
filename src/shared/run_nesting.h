// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Counts the animation runs on the call stack. Every run started inside another run's paced
// delay lies one level of calls deeper; past the limit a start is refused, so that no storm
// of clicks can exhaust the stack. One counter serves the whole program, since a run of one
// window can start inside a delay of the other.
class RunNesting {
public:
    static constexpr int kDefaultLimit = 32;

    explicit RunNesting(int limit = kDefaultLimit) : m_limit(limit) {}

    class Scope {
    public:
        explicit Scope(RunNesting* owner) : m_owner(owner) {}
        Scope(Scope&& other) noexcept : m_owner(other.m_owner) { other.m_owner = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (m_owner)
                --m_owner->m_depth;
        }
        explicit operator bool() const { return m_owner != nullptr; }

    private:
        RunNesting* m_owner;
    };

    // An engaged scope while the run may go ahead; an empty one when the limit is reached.
    [[nodiscard]] Scope enter() {
        if (m_depth >= m_limit)
            return Scope(nullptr);
        ++m_depth;
        if (m_depth > m_deepest)
            m_deepest = m_depth;
        return Scope(this);
    }

    int depth() const { return m_depth; }
    int deepest() const { return m_deepest; }
    int limit() const { return m_limit; }

private:
    int m_limit;
    int m_depth = 0;
    int m_deepest = 0;
};
