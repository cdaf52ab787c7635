import { designSeed, type StoredDesign } from "./seed.js";

let designs = designSeed();

export function resetDocumentDesigns(): void {
  designs = designSeed();
}

export function listDocumentDesigns(): StoredDesign[] {
  return designs;
}

export function findDocumentDesign(id: number): StoredDesign | undefined {
  return designs.find((design) => design.id === id);
}

export function defaultDocumentDesign(): StoredDesign {
  const found = designs.find((design) => design.isDefault) ?? designs[0];
  if (found === undefined) throw new Error("The design seed holds no design.");
  return found;
}
