// The walk over a hand-made list: from the element after the sentinel along the next links,
// so that `for (cCon* c : *CA)` visits the elements in the order they were appended; the one
// append of every list; and the move of all elements from one list to another.
#ifndef CORVANE_MODEL_LIST_WALK_H
#define CORVANE_MODEL_LIST_WALK_H

template <typename Node>
class ListWalk {
 public:
  explicit ListWalk(Node* node) : node_(node) {}
  Node* operator*() const { return node_; }
  ListWalk& operator++() {
    node_ = node_->next;
    return *this;
  }
  bool operator!=(const ListWalk& other) const { return node_ != other.node_; }

 private:
  Node* node_;
};

// Links `node` in after the last element of `list`. For lists with first, last, count and
// prev/next links on the elements, as every list of the model has.
template <typename List, typename Node>
void AppendNode(List* list, Node* node) {
  node->prev = list->last;
  node->next = nullptr;
  list->last->next = node;
  list->last = node;
  ++list->count;
}

// Appends the elements after the sentinel of `from` to `into`, relinked, not copied, and
// leaves `from` empty. For lists with first, last, count and prev/next links on the elements.
template <typename List>
void MoveElements(List* into, List* from) {
  if (from->count == 0) return;
  into->last->next = from->first->next;
  from->first->next->prev = into->last;
  into->last = from->last;
  into->count += from->count;
  from->first->next = nullptr;
  from->last = from->first;
  from->count = 0;
}

#endif
