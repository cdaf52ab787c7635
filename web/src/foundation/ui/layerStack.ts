// The dialogs and focus traps open now, oldest first, one list per concern. Only the newest
// answers Escape, and only the newest trap holds the focus: two traps that each pulled the
// focus back into themselves would do so without end.

export type LayerKind = "focus" | "escape";

const layers: Record<LayerKind, symbol[]> = { focus: [], escape: [] };

/** Adds a layer of the kind on top; `close` removes it again. */
export function openLayer(kind: LayerKind): { layer: symbol; close: () => void } {
  const layer = Symbol(kind);
  const list = layers[kind];
  list.push(layer);
  return {
    layer,
    close: () => {
      const index = list.indexOf(layer);
      if (index >= 0) list.splice(index, 1);
    },
  };
}

/** True while no layer of the kind was opened above this one. */
export const isTopLayer = (kind: LayerKind, layer: symbol): boolean => layers[kind].at(-1) === layer;
