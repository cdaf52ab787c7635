import { readStored, writeStored } from "../../foundation/storage/browserStorage";
import { storageKeys } from "../../foundation/storage/storageKeys";
import type { DesignTemplate } from "./designFormat";

export const editorModes = ["basic", "advanced"] as const;
export type EditorMode = (typeof editorModes)[number];

export const editorModeStorageKey = storageKeys.documentDesignMode;

/** Advanced when the design holds per-type choices, else the stored choice, else basic. */
export function startingEditorMode(template: Pick<DesignTemplate, "overrides"> | undefined): EditorMode {
  const overrides = template?.overrides;
  if (overrides && typeof overrides === "object" && Object.keys(overrides).length > 0) return "advanced";
  return readStored("local", editorModeStorageKey) === "advanced" ? "advanced" : "basic";
}

export function rememberEditorMode(mode: EditorMode): void {
  writeStored("local", editorModeStorageKey, mode);
}

export const designerPanels = [
  "templates",
  "branding",
  "pageSetup",
  "commonBlocks",
  "blockPalette",
  "canvasLayout",
  "blockStyleDeep",
  "columnsFull",
  "advancedBlocks",
  "supportedTypes",
  "perTypePicker",
  "perTypeOverrides",
] as const;
export type DesignerPanel = (typeof designerPanels)[number];

const advancedOnlyPanels: readonly string[] = [
  "supportedTypes",
  "perTypePicker",
  "perTypeOverrides",
  "columnsFull",
];

export function isPanelVisible(mode: unknown, panel: DesignerPanel): boolean {
  return mode === "advanced" || !advancedOnlyPanels.includes(panel);
}
