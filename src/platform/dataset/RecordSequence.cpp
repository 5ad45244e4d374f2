/*
 * Stores the ids in blocks, with a Fenwick tree over the block sizes and a cache of the last block
 * located. An edit by position locates its block first, then changes the block, the tree and size_
 * together. Whenever blocks are added, removed or joined, the tree is rebuilt and the cache
 * dropped. No block is left empty, which lowerBound and the iterator rely on.
 */
#include "platform/dataset/RecordSequence.h"

namespace zefra {

namespace {
// Blocks a bulk assignment makes are half full, so inserts find room.
constexpr size_t kFill = RecordSequence::kMaxBlock / 2;
}  // namespace

void RecordSequence::assign(std::vector<int> ids) {
    blocks_.clear();
    size_ = static_cast<int>(ids.size());
    if (ids.size() <= static_cast<size_t>(kMaxBlock)) {
        if (!ids.empty()) blocks_.push_back(std::move(ids));
    } else {
        blocks_.reserve(ids.size() / kFill + 1);
        // 2000 ids give blocks of 512, 512, 512 and 464.
        for (size_t at = 0; at < ids.size(); at += kFill) {
            const size_t end = std::min(ids.size(), at + kFill);
            blocks_.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(at),
                                 ids.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }
    rebuildTree();
}

void RecordSequence::clear() {
    blocks_.clear();
    tree_.clear();
    size_ = 0;
    cacheBlock_ = -1;
}

std::vector<int> RecordSequence::toVector() const {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(size_));
    for (const auto& b : blocks_) out.insert(out.end(), b.begin(), b.end());
    return out;
}

void RecordSequence::rebuildTree() {
    const size_t n = blocks_.size();
    tree_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) tree_[i] = static_cast<int>(blocks_[i - 1].size());
    for (size_t i = 1; i <= n; ++i) {
        // i & (~i + 1) is the lowest set bit of i, so j is the parent node: 6 passes its total on
        // to 8. Going upwards, each node is complete before it is passed on, and one pass is
        // enough.
        const size_t j = i + (i & (~i + 1));
        if (j <= n) tree_[j] += tree_[i];
    }
    cacheBlock_ = -1;
}

int RecordSequence::prefix(int block) const {
    int sum = 0;
    // Each step clears the lowest set bit: for block 6 it adds tree_[6] (blocks 4 and 5) and
    // tree_[4] (blocks 0 to 3).
    for (size_t i = static_cast<size_t>(block); i > 0; i &= i - 1) sum += tree_[i];
    return sum;
}

void RecordSequence::add(int block, int delta) {
    const size_t n = blocks_.size();
    for (size_t i = static_cast<size_t>(block) + 1; i <= n; i += i & (~i + 1)) tree_[i] += delta;
}

// Needs 0 <= pos < size_; a pos equal to size_ would leave the cache one past the last block.
void RecordSequence::locateSlow(int pos) const {
    // A walk goes on into the next block.
    if (cacheBlock_ >= 0) {
        const int end =
            cacheStart_ + static_cast<int>(blocks_[static_cast<size_t>(cacheBlock_)].size());
        if (pos >= end && static_cast<size_t>(cacheBlock_) + 1 < blocks_.size() &&
            pos - end < static_cast<int>(blocks_[static_cast<size_t>(cacheBlock_) + 1].size())) {
            ++cacheBlock_;
            cacheStart_ = end;
            return;
        }
    }
    // Descend the tree to the last block whose start is at or before pos.
    const size_t n = blocks_.size();
    size_t step = 1;
    while (step * 2 <= n) step *= 2;
    size_t idx = 0;
    int rest = pos;
    for (; step > 0; step /= 2) {
        // With <=, a position equal to a block's end goes to the next block: for sizes 4 and 4,
        // pos 4 gives block 1 with rest 0, so its start is 4.
        if (idx + step <= n && tree_[idx + step] <= rest) {
            idx += step;
            rest -= tree_[idx];
        }
    }
    cacheBlock_ = static_cast<int>(idx);
    cacheStart_ = pos - rest;
}

void RecordSequence::push_back(int id) {
    if (blocks_.empty() || blocks_.back().size() >= static_cast<size_t>(kMaxBlock)) {
        // Appending in order keeps full blocks behind it.
        blocks_.emplace_back();
        blocks_.back().reserve(kMaxBlock);
        blocks_.back().push_back(id);
        ++size_;
        rebuildTree();
        return;
    }
    blocks_.back().push_back(id);
    // The cache stays valid here, as no block start moves.
    add(static_cast<int>(blocks_.size()) - 1, 1);
    ++size_;
}

void RecordSequence::insert(int pos, int id) {
    if (pos >= size_) {
        push_back(id);
        return;
    }
    locate(pos);
    const size_t b = static_cast<size_t>(cacheBlock_);
    std::vector<int>& block = blocks_[b];
    block.insert(block.begin() + (pos - cacheStart_), id);
    // Only later blocks shift, so the cached start still holds unless the block is split.
    add(cacheBlock_, 1);
    ++size_;
    if (block.size() > static_cast<size_t>(kMaxBlock)) split(b);
}

void RecordSequence::split(size_t b) {
    std::vector<int>& block = blocks_[b];
    const auto half = block.begin() + static_cast<std::ptrdiff_t>(block.size() / 2);
    // The tail is copied out before blocks_ grows, since that insertion can move the blocks and
    // leave the reference dangling. A block of 1025 becomes 512 and 513.
    std::vector<int> tail(half, block.end());
    block.erase(half, block.end());
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(tail));
    rebuildTree();
}

void RecordSequence::erase(int pos) {
    locate(pos);
    const size_t b = static_cast<size_t>(cacheBlock_);
    std::vector<int>& block = blocks_[b];
    block.erase(block.begin() + (pos - cacheStart_));
    add(cacheBlock_, -1);
    --size_;
    // Joining starts below 256 ids, well under the 512 a split leaves, so alternating inserts and
    // removals do not keep splitting and joining.
    if (block.size() < static_cast<size_t>(kMaxBlock / 4)) dropOrMerge(b);
}

void RecordSequence::dropOrMerge(size_t b) {
    if (blocks_[b].empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        rebuildTree();
        return;
    }
    // A small block joins a neighbour it fits in, so removals do not leave
    // many small blocks behind.
    const size_t limit = static_cast<size_t>(kMaxBlock);
    // The lower block always receives the higher one's ids, which keeps the order. With 200 ids
    // here and 900 in the next block, 1100 exceeds the limit and the previous block is tried; if
    // that is too full as well, the small block stays.
    size_t into = b, from = b + 1;
    if (from >= blocks_.size() || blocks_[b].size() + blocks_[from].size() > limit) {
        if (b == 0 || blocks_[b - 1].size() + blocks_[b].size() > limit) return;
        into = b - 1;
        from = b;
    }
    blocks_[into].insert(blocks_[into].end(), blocks_[from].begin(), blocks_[from].end());
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(from));
    rebuildTree();
}

}  // namespace zefra
