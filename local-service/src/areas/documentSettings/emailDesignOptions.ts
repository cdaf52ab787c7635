import { allDesigns } from "../emailDesigns/store.js";

/** The e-mail designs a template can be laid out with. */
export function emailDesignOptions(): Array<{ value: string; label: string }> {
  return allDesigns()
    .filter((design) => design.designType === "design")
    .map((design) => ({ value: String(design.id), label: design.name }));
}
