import type { DesignerData, DocumentData, DocumentDesignState, DocumentTypeProfile } from "./designFormat";
import type { EditorMode } from "./editorModes";

export type PlacementClipboard = {
  blockId: string;
  colSpan: number;
  rowSpan: number;
  style?: Record<string, unknown>;
  settings?: Record<string, unknown>;
  content?: Record<string, unknown> | null;
};

export type LastEdit = {
  bag: string;
  key: string;
  before: unknown;
  after: unknown;
  narrowedTo?: string;
  appliedTo?: string[];
};

/** Everything one designer (or one read-only canvas) shows. */
export type DesignerState = DesignerData & {
  document_design: DocumentDesignState;
  documentData: DocumentData | null;
  blocks: string[];
  documentTypes: Record<string, DocumentTypeProfile>;
  isTemplateDesigner: boolean;
  readOnly?: boolean;
  activeDocumentType: string | null;
  mode: EditorMode;
  focusBlock: string | null;
  focusPlacementId: string | null;
  placementClipboard?: PlacementClipboard | null;
  lastEdit?: LastEdit | null;
  isDirty?: boolean;
  canUndo?: boolean;
  canRedo?: boolean;
};
