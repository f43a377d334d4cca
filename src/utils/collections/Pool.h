#pragma once

#include <functional>
#include <vector>

namespace VantorelTools {

/// A stack of idle items that makes a new one only when it runs out.
template <class T>
class Pool {
public:
    Pool(int startCount, std::function<T()> create) : _create(std::move(create)) {
        for (int i = 0; i < startCount; ++i)
            Return(Create());
    }

    T Get() {
        if (_inPool.empty())
            return Create();
        T item = std::move(_inPool.back());
        _inPool.pop_back();
        return item;
    }

    void Return(T item) { _inPool.push_back(std::move(item)); }

    /// How many items have ever been made.
    int totalItemsCount() const { return _totalItemsCount; }

private:
    T Create() {
        ++_totalItemsCount;
        return _create();
    }

    std::vector<T> _inPool;
    std::function<T()> _create;
    int _totalItemsCount = 0;
};

} // namespace VantorelTools
