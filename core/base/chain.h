#pragma once
// TChain<T>: the owning doubly linked list for elements whose addresses must stay put while
// the list changes (bodies, nets, vertices, triangles). T derives from TListNode. A node type
// that declares PooledNode (the mesh's vertices and triangles, of which a scene holds millions)
// lives in the chain's own TNodePool: made in blocks and freed with the chain all at once.

#include "core/base/node_pool.h"

#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ot {

struct TListNode {
    TListNode* Prev = nullptr;
    TListNode* Next = nullptr;
};

// A node type whose chains keep their nodes in a pool: it declares
// `static constexpr bool PooledNode = true;` and is never derived from.
template <class T>
concept PooledNodeType = T::PooledNode;

// Lets go of a node: back into the pool it came from, or to the heap.
template <class T>
struct TNodeDeleter {
    TNodePool<T>* Pool = nullptr;

    TNodeDeleter() = default;
    explicit TNodeDeleter(TNodePool<T>* pool) : Pool(pool) {}
    TNodeDeleter(std::default_delete<T>) {} // a node made on the heap
    void operator()(T* node) const {
        if (Pool)
            Pool->Delete(node);
        else
            delete node;
    }
};

// What owns a node outside a chain: a plain unique_ptr, or for pooled nodes one that knows the
// pool. A pooled node taken out of its chain is let go, or put back, before that chain is
// cleared, moved or destroyed.
template <class T>
using TNodePtr =
    std::conditional_t<PooledNodeType<T>, std::unique_ptr<T, TNodeDeleter<T>>, std::unique_ptr<T>>;

// The list sort of the mesh code on an array: deal the elements alternately onto two halves
// (each half in reverse dealing order), sort both, merge them; the head of A is taken when
// takeA(a, b) holds, otherwise the head of B, so of two equal keys the one from B comes first.
// scratch holds n elements; callers that compare precomputed keys sort (key, node) pairs with it.
template <class E, class TakeA>
void DealMergeSort(E* v, E* scratch, std::size_t n, TakeA& takeA) {
    if (n < 2) return;
    // Dealing onto the front of A and B: A gets v[0], v[2], ... in reverse, B v[1], v[3], ...
    std::size_t na = (n + 1) / 2, nb = n / 2;
    for (std::size_t i = 0; i < na; ++i) scratch[na - 1 - i] = v[2 * i];
    for (std::size_t i = 0; i < nb; ++i) scratch[na + nb - 1 - i] = v[2 * i + 1];
    DealMergeSort(scratch, v, na, takeA);
    DealMergeSort(scratch + na, v + na, nb, takeA);
    E* a = scratch;
    E* b = scratch + na;
    std::size_t i = 0, j = 0, k = 0;
    while (i < na && j < nb) v[k++] = takeA(a[i], b[j]) ? a[i++] : b[j++];
    while (i < na) v[k++] = a[i++];
    while (j < nb) v[k++] = b[j++];
}

template <class T>
class TChain {
public:
    template <class U>
    class TIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::remove_const_t<U>;
        using difference_type = std::ptrdiff_t;
        using pointer = U*;
        using reference = U&;

        TIterator() = default;
        TIterator(U* node, const TChain* chain) : Node(node), Chain(chain) {}
        U& operator*() const { return *Node; }
        U* operator->() const { return Node; }
        TIterator& operator++() {
            Node = static_cast<U*>(Node->Next);
            return *this;
        }
        TIterator operator++(int) {
            auto old = *this;
            ++*this;
            return old;
        }
        TIterator& operator--() {
            Node = Node ? static_cast<U*>(Node->Prev) : Chain->Tail;
            return *this;
        }
        TIterator operator--(int) {
            auto old = *this;
            --*this;
            return old;
        }
        bool operator==(const TIterator& other) const { return Node == other.Node; }

    private:
        U* Node = nullptr;
        const TChain* Chain = nullptr;
    };
    using iterator = TIterator<T>;
    using const_iterator = TIterator<const T>;

    TChain() = default;
    TChain(const TChain&) = delete;
    TChain& operator=(const TChain&) = delete;
    TChain(TChain&& other) noexcept { Swap(other); }
    TChain& operator=(TChain&& other) noexcept {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    ~TChain() { Clear(); }

    void Swap(TChain& other) noexcept {
        std::swap(Head, other.Head);
        std::swap(Tail, other.Tail);
        std::swap(Count, other.Count);
        if constexpr (Pooled) Pool.Swap(other.Pool);
    }

    T* First() const { return Head; }
    T* Last() const { return Tail; }
    std::size_t Size() const { return Count; }
    bool Empty() const { return Count == 0; }
    static T* NextOf(const T* node) { return static_cast<T*>(node->Next); }
    static T* PrevOf(const T* node) { return static_cast<T*>(node->Prev); }

    iterator begin() { return {Head, this}; }
    iterator end() { return {nullptr, this}; }
    const_iterator begin() const { return {Head, this}; }
    const_iterator end() const { return {nullptr, this}; }

    using TOwner = TNodePtr<T>;
    static constexpr bool Pooled = PooledNodeType<T>;

    T* PushFront(TOwner node) { return InsertBefore(Head, std::move(node)); }
    T* PushBack(TOwner node) { return InsertAfter(Tail, std::move(node)); }
    template <class... A>
    T* EmplaceFront(A&&... args) {
        return LinkAfter(nullptr, Make(std::forward<A>(args)...));
    }
    template <class... A>
    T* EmplaceBack(A&&... args) {
        return LinkAfter(Tail, Make(std::forward<A>(args)...));
    }
    // Room for count more nodes made in one go (a pooled chain takes it as one block).
    void Reserve([[maybe_unused]] std::size_t count) {
        if constexpr (Pooled) Pool.Reserve(count);
    }

    // Links the node after pos (at the front when pos is null). A pooled node from elsewhere is
    // copied into this chain's pool: the returned address is the one in the chain.
    T* InsertAfter(T* pos, TOwner node) { return LinkAfter(pos, Adopt(std::move(node))); }
    // Links the node before pos (at the end when pos is null).
    T* InsertBefore(T* pos, TOwner node) { return InsertAfter(pos ? PrevOf(pos) : Tail, std::move(node)); }

    TOwner Unlink(T* node) {
        assert(node && Count > 0);
        if (node->Prev)
            node->Prev->Next = node->Next;
        else
            Head = NextOf(node);
        if (node->Next)
            node->Next->Prev = node->Prev;
        else
            Tail = PrevOf(node);
        node->Prev = node->Next = nullptr;
        --Count;
        if constexpr (Pooled)
            return TOwner(node, TNodeDeleter<T>(&Pool));
        else
            return TOwner(node);
    }
    // Deletes the node and returns the one that followed it.
    T* Erase(T* node) {
        T* next = NextOf(node);
        Unlink(node);
        return next;
    }
    void Clear() {
        if constexpr (Pooled) {
            // The blocks go back whole; only nodes that own something are destroyed one by one.
            if constexpr (!std::is_trivially_destructible_v<T>)
                for (T* n = Head; n;) {
                    T* next = NextOf(n);
                    n->~T();
                    n = next;
                }
            Pool.ReleaseAll();
        } else {
            for (T* n = Head; n;) {
                T* next = NextOf(n);
                delete n;
                n = next;
            }
        }
        Head = Tail = nullptr;
        Count = 0;
    }
    // Moves every node of the other chain to the end of this one; a pooled chain takes over the
    // other's storage with them, so no node moves.
    void Splice(TChain&& other) {
        if (other.Empty()) return;
        if constexpr (Pooled) Pool.Absorb(other.Pool);
        if (Tail) {
            Tail->Next = other.Head;
            other.Head->Prev = Tail;
        } else {
            Head = other.Head;
        }
        Tail = other.Tail;
        Count += other.Count;
        other.Head = other.Tail = nullptr;
        other.Count = 0;
    }

    std::vector<T*> Nodes() const {
        std::vector<T*> out;
        out.reserve(Count);
        for (T* n = Head; n; n = NextOf(n)) out.push_back(n);
        return out;
    }
    // Relinks the chain in the given order, which must hold every node exactly once.
    void Relink(const std::vector<T*>& order) {
        assert(order.size() == Count);
        T* prev = nullptr;
        for (T* n : order) {
            n->Prev = prev;
            if (prev) prev->Next = n;
            prev = n;
        }
        if (prev) prev->Next = nullptr;
        Head = order.empty() ? nullptr : order.front();
        Tail = prev;
    }

    // The list sort of the mesh code (DealMergeSort below): the resulting order is part of the
    // file and picture results, so it must not be replaced by another sort.
    template <class TakeA>
    void Sort(TakeA takeA) {
        if (Count < 2) return;
        std::vector<T*> nodes = Nodes();
        std::vector<T*> scratch(nodes.size());
        auto takeNode = [&takeA](const T* a, const T* b) { return takeA(*a, *b); };
        DealMergeSort(nodes.data(), scratch.data(), nodes.size(), takeNode);
        Relink(nodes);
    }

private:
    struct TNoPool {};

    template <class... A>
    T* Make(A&&... args) {
        if constexpr (Pooled)
            return Pool.New(std::forward<A>(args)...);
        else
            return new T(std::forward<A>(args)...);
    }
    // The node as one of this chain's: a pooled node of another pool (or of the heap) is
    // copied in and let go.
    T* Adopt(TOwner node) {
        if constexpr (Pooled) {
            if (node.get_deleter().Pool == &Pool) return node.release();
            return Pool.New(std::move(*node));
        } else {
            return node.release();
        }
    }
    T* LinkAfter(T* pos, T* n) {
        n->Prev = pos;
        n->Next = pos ? pos->Next : Head;
        if (n->Next)
            n->Next->Prev = n;
        else
            Tail = n;
        if (pos)
            pos->Next = n;
        else
            Head = n;
        ++Count;
        return n;
    }

    T* Head = nullptr;
    T* Tail = nullptr;
    std::size_t Count = 0;
    [[no_unique_address]] std::conditional_t<Pooled, TNodePool<T>, TNoPool> Pool;
};

} // namespace ot
