import type {
  DesignRecord,
  DesignerData,
  DocumentDesignState,
  DocumentTypeProfile,
  GridLayout,
  StyleBag,
} from "../model/designFormat";
import type { EditorMode } from "../model/editorModes";
import type { PlacementClipboard } from "../model/designerState";

type Bag = Record<string, unknown>;

export type DesignerAction =
  | { type: "MARK_CLEAN" }
  | { type: "SET_ACTIVE_DOCUMENT_TYPE"; activeDocumentType?: string | null }
  | {
      type: "RELOAD_DESIGNER";
      document_design: DocumentDesignState;
      designDefault?: DocumentDesignState;
      labels?: DesignerData["labels"];
      placeholders?: DesignerData["placeholders"];
      documentTypes?: Record<string, DocumentTypeProfile>;
    }
  | { type: "UNDO" }
  | { type: "REDO" }
  | { type: "BEGIN_EDIT_GROUP" }
  | { type: "END_EDIT_GROUP" }
  | { type: "UPDATE_STATE"; fieldName: string; value: unknown }
  | { type: "TOGGLE_DESIGNER"; isTemplateDesigner: boolean }
  | { type: "UPDATE_PLACEHOLDERS"; placeholders: Record<string, string> }
  | { type: "FOCUS_BLOCK_STYLE_BOX"; focusBlock: string | null }
  | { type: "SET_EDITOR_MODE"; mode: EditorMode }
  | { type: "UPDATE_DOCUMENT_TERM"; documentTerms: Bag }
  | { type: "UPDATE_INFORMATION_SWITCH"; documentSettings: Bag }
  | { type: "UPDATE_COLUMN_SWITCH"; documentColumns: Bag }
  | { type: "UPDATE_INFORMATION_TEXT"; texts: Bag }
  | { type: "UPDATE_LABELS_LABEL"; field: string; name: string | null }
  | { type: "UPDATE_LABELS_LABEL_VALUE"; field: string; value: unknown; show_value?: boolean }
  | { type: "UPDATE_FLEX_FIELD"; column: string; patch: Bag }
  | { type: "UPDATE_DOCUMENT_ATTACHMENTS"; attachments: Bag }
  | { type: "UPDATE_DOCUMENT_ATTACHMENTS_FILE"; file: Bag }
  | { type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE"; design: DesignRecord }
  | { type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE_FIELD"; template: Bag }
  | { type: "UPDATE_DOCUMENT_TEMPLATE"; template: Bag }
  | { type: "UPDATE_COLUMN_WIDTH"; field: string; width: number }
  | { type: "UPDATE_BACKGROUND"; background: Bag }
  | { type: "SHOW_PAGE_NUMBER"; status: boolean }
  | { type: "SET_BLOCK_STATUS"; blockId: string; status: boolean }
  | { type: "SET_BLOCK_FIELD"; blockId: string; field: string; value: unknown }
  | { type: "ADD_HF_SECTION"; area?: string; id?: string; content?: string }
  | { type: "UPDATE_HF_SECTION"; area: string; id: string; content: string }
  | { type: "REMOVE_HF_SECTION"; area: string; id: string }
  | { type: "MOVE_HF_SECTION"; area: string; id: string; direction: "up" | "down" }
  | { type: "UPDATE_BLOCK_STYLE"; block: string | null; style: StyleBag }
  | { type: "UPDATE_PLACEMENT_CONTENT"; id: string; content: Bag | null }
  | {
      type: "PLACE_BLOCK_AT_CELL";
      blockId: string;
      col: number;
      row: number;
      colSpan?: number;
      rowSpan?: number;
    }
  | { type: "MOVE_BLOCK"; id: string; col: number; row: number }
  | { type: "RESIZE_BLOCK"; id: string; colSpan: number; rowSpan: number }
  | { type: "DUPLICATE_PLACEMENT"; id: string; newId: string }
  | {
      type: "PASTE_PLACEMENT";
      clipboard: PlacementClipboard | null;
      newId: string;
      col?: number;
      row?: number;
    }
  | { type: "REMOVE_BLOCK"; id: string }
  | { type: "NORMALIZE_GRID" }
  | {
      type: "RESET_GRID";
      grid: GridLayout;
      activeBlockIds?: string[];
      preserveContent?: boolean;
      sampleContent?: Record<string, Record<string, unknown>> | null;
    }
  | { type: "SET_SUPPORTED_TYPES"; supportedTypes: unknown }
  | { type: "SET_BLOCK_TYPE_STATUS"; documentType: string; blockId: string; status: boolean }
  | { type: "UPDATE_DOCUMENT_TEMPLATE_ISDEFAULT"; isDefault: boolean }
  | { type: "NARROW_LAST_EDIT"; documentType: string }
  | { type: "APPLY_LAST_EDIT_TO"; documentTypes: string[] }
  | { type: "SET_TYPE_SETTING"; documentType: string; bag: string; key: string; value: unknown }
  | { type: "RESET_TYPE_CHOICES"; documentType?: string }
  | { type: "CLEAR_BLOCK_TYPE_STATUS"; documentType: string; blockId: string };

export type DesignerActionType = DesignerAction["type"];
