// Where the elements of the model are made.
//
// A board is held in millions of small nodes (data, units, list nodes, lists, pins, objects)
// that are made once and live until the process ends. They are taken one after the other
// from blocks of memory instead of one allocation each: no allocator header on each, no
// search for room, and the nodes of one unit lie side by side. Nothing is ever given back. A
// sanitizer build allocates each node on its own, so that the sanitizer sees every one.
#ifndef CORVANE_MODEL_NODE_ARENA_H
#define CORVANE_MODEL_NODE_ARENA_H

#include <cstddef>

void* AllocateModelNode(std::size_t size);
void ReleaseModelNode(void* node) noexcept;

// The base of every node class: gives the class the allocation above. Empty, so it adds
// nothing to the size of a node.
struct ModelNode {
  static void* operator new(std::size_t size) { return AllocateModelNode(size); }
  static void operator delete(void* node) noexcept { ReleaseModelNode(node); }
};

#endif
