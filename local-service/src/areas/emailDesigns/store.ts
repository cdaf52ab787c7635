import { seedDesigns, type StoredEmailDesign } from "./seed.js";

let designs: StoredEmailDesign[] = seedDesigns();
let nextId = 100;

export type TestMail = { designId: number; to: string; html: string };
const testMails: TestMail[] = [];

export type StoredImage = { type: string; bytes: Buffer };
const images = new Map<string, StoredImage>();

export function resetEmailDesigns(): void {
  designs = seedDesigns();
  nextId = 100;
  testMails.length = 0;
  images.clear();
}

export const allDesigns = (): StoredEmailDesign[] => designs;

export function findDesign(id: number): StoredEmailDesign | undefined {
  return designs.find((design) => design.id === id);
}

export function addDesign(fields: Omit<StoredEmailDesign, "id">): StoredEmailDesign {
  const design = { ...fields, id: nextId };
  nextId += 1;
  designs.push(design);
  return design;
}

export function removeDesign(id: number): boolean {
  const before = designs.length;
  designs = designs.filter((design) => design.id !== id);
  return designs.length !== before;
}

export function recordTestMail(mail: TestMail): void {
  testMails.push(mail);
}

export const sentTestMails = (): TestMail[] => [...testMails];

export function storeImage(name: string, image: StoredImage): void {
  images.set(name, image);
}

export const storedImage = (name: string): StoredImage | undefined => images.get(name);
