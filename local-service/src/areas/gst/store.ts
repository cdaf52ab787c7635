export { hsnGoods, hsnServices } from "./seed.js";
// Whether the service has its HSN/SAC directory loaded; tests switch it off.
let imported = true;

export function resetGst(): void {
  imported = true;
}

export function isDirectoryImported(): boolean {
  return imported;
}

export function setDirectoryImported(value: boolean): void {
  imported = value;
}
