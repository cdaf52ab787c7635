import type { DesignerStore } from "../store/designerStore";

/** The designer store of the page, for the pieces that work outside React (keys, the canvas drop). */
let published: DesignerStore | null = null;

export function publishDesignerStore(store: DesignerStore | null): void {
  published = store;
}

export function publishedDesignerStore(): DesignerStore | null {
  return published;
}
