#pragma once

#include <algorithm>
#include <vector>

namespace zefra {

// An ordered sequence of record ids (a cursor's view, the natural order of
// the records) that stays cheap to change in the middle as it grows: the ids
// are kept in blocks of at most kMaxBlock, and the blocks' sizes in a Fenwick
// tree, so reading the id at a position, inserting or removing one costs
// O(log n) plus moving the ids of one block, instead of moving every id after
// it. Reading positions in turn (a walk, a grid painting rows) stays O(1) a
// step through a cached block.
class RecordSequence {
public:
    static constexpr int kMaxBlock = 1024;

    RecordSequence() = default;
    explicit RecordSequence(std::vector<int> ids) { assign(std::move(ids)); }

    void assign(std::vector<int> ids);
    void clear();
    std::vector<int> toVector() const;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The id at a position, 0 <= pos < size().
    int operator[](int pos) const {
        locate(pos);
        return blocks_[static_cast<size_t>(cacheBlock_)][static_cast<size_t>(pos - cacheStart_)];
    }
    int back() const { return blocks_.back().back(); }

    // Inserts before position pos (pos == size() appends).
    void insert(int pos, int id);
    void push_back(int id);
    void erase(int pos);

    // The first position whose id is not `before` the sought one, for a
    // sequence ordered so that `before` holds for a leading run of ids (a
    // binary search over the blocks, then within one).
    template <typename Before>
    int lowerBound(Before before) const {
        size_t lo = 0, hi = blocks_.size();
        while (lo < hi) {  // first block whose last id is not before
            const size_t mid = (lo + hi) / 2;
            if (before(blocks_[mid].back()))
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == blocks_.size()) return size_;
        const std::vector<int>& b = blocks_[lo];
        const auto at = std::partition_point(b.begin(), b.end(), before);
        return prefix(static_cast<int>(lo)) + static_cast<int>(at - b.begin());
    }

    // Forward iteration in order (range-for).
    class const_iterator {
    public:
        int operator*() const { return (*blocks_)[block_][offset_]; }
        const_iterator& operator++() {
            if (++offset_ == (*blocks_)[block_].size()) {
                ++block_;
                offset_ = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        friend class RecordSequence;
        const_iterator(const std::vector<std::vector<int>>* blocks, size_t block)
            : blocks_(blocks), block_(block) {}
        const std::vector<std::vector<int>>* blocks_;
        size_t block_;
        size_t offset_ = 0;
    };
    const_iterator begin() const { return const_iterator(&blocks_, 0); }
    const_iterator end() const { return const_iterator(&blocks_, blocks_.size()); }

    // Calls f(id) for every id in order.
    template <typename F>
    void forEach(F f) const {
        for (const auto& b : blocks_)
            for (int id : b) f(id);
    }
    // Calls f(ids, count) for every block in order.
    template <typename F>
    void forEachBlock(F f) const {
        for (const auto& b : blocks_) f(b.data(), static_cast<int>(b.size()));
    }

private:
    // Points the cache at the block holding pos.
    void locate(int pos) const {
        if (cacheBlock_ >= 0 && pos >= cacheStart_ &&
            pos - cacheStart_ < static_cast<int>(blocks_[static_cast<size_t>(cacheBlock_)].size()))
            return;
        locateSlow(pos);
    }
    void locateSlow(int pos) const;
    int prefix(int block) const;  // ids in the blocks before `block`
    void add(int block, int delta);
    void rebuildTree();
    void split(size_t block);
    void dropOrMerge(size_t block);

    std::vector<std::vector<int>> blocks_;
    std::vector<int> tree_;  // Fenwick tree of block sizes, 1-based
    int size_ = 0;
    mutable int cacheBlock_ = -1;
    mutable int cacheStart_ = 0;
};

}  // namespace zefra
