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

function today(): string {
  const now = new Date();
  const two = (value: number) => String(value).padStart(2, "0");
  return `${two(now.getDate())}-${two(now.getMonth() + 1)}-${now.getFullYear()}`;
}

/** A new company design built on the default one's layout and settings. */
export function addDocumentDesign(name: string, from: StoredDesign = defaultDocumentDesign()): StoredDesign {
  const design: StoredDesign = {
    ...structuredClone(from),
    id: Math.max(0, ...designs.map((entry) => entry.id)) + 1,
    name,
    isDefault: false,
    isSystem: false,
    createdBy: "Demo User",
    createdOn: today(),
    modifiedOn: today(),
  };
  designs = [...designs, design];
  return design;
}

export function setDefaultDocumentDesign(id: number): void {
  designs = designs.map((design) => ({ ...design, isDefault: design.id === id }));
}

export function removeDocumentDesign(id: number): void {
  designs = designs.filter((design) => design.id !== id);
}

function touched(design: StoredDesign, change: Partial<StoredDesign>): StoredDesign {
  const next = { ...design, ...change, modifiedOn: today() };
  designs = designs.map((entry) => (entry.id === design.id ? next : entry));
  return next;
}

/** Writes a design's layout (the first save request). */
export function saveDesignTemplate(design: StoredDesign, template: Record<string, unknown>): StoredDesign {
  return touched(design, { template: structuredClone(template) });
}

/** Writes a design's settings bags (the second save request); bags not sent stay. */
export function saveDesignBags(design: StoredDesign, bags: Record<string, unknown>): StoredDesign {
  return touched(design, { bags: { ...design.bags, ...structuredClone(bags) } });
}

/** Replaces layout and bags with those of an imported file. */
export function replaceDesign(
  design: StoredDesign,
  template: Record<string, unknown>,
  bags: Record<string, unknown>,
): StoredDesign {
  return touched(design, {
    template: structuredClone(template),
    bags: { ...design.bags, ...structuredClone(bags) },
  });
}
