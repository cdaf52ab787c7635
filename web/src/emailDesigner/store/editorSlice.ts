import { createSlice, current, isDraft, type Draft, type PayloadAction } from "@reduxjs/toolkit";
import {
  columnLayouts,
  createEmailBlock,
  createEmailRow,
  defaultBodySettings,
  emailBlockDefaults,
  isEmailBlockType,
  newId,
  type EmailBlock,
  type EmailBlockProps,
  type EmailBodySettings,
  type EmailColumn,
  type EmailRow,
  type EmailRowProps,
  itemAt,
} from "../model/emailDesign";

export type EmailEditorState = {
  templateId: string | number | null;
  templateName: string;
  designType: string | null;
  isDirty: boolean;
  rows: EmailRow[];
  bodySettings: EmailBodySettings;
  customCss: string;
  editedBodyHtml: string | null;
  editedDefaultCss: string | null;
};

export const initialEditorState: EmailEditorState = {
  templateId: null,
  templateName: "Untitled Template",
  designType: null,
  isDirty: false,
  rows: [],
  bodySettings: { ...defaultBodySettings },
  customCss: "",
  editedBodyHtml: null,
  editedDefaultCss: null,
};

/** What `loadDesign` accepts: a stored design, a template's content or a snapshot. */
export type LoadableDesign = {
  templateId?: string | number | null;
  name?: string;
  rows?: EmailRow[];
  bodySettings?: Partial<EmailBodySettings>;
  customCss?: string | null;
  editedBodyHtml?: string | null;
  editedDefaultCss?: string | null;
};

export type BlockPosition = { rowId: string; colId: string; index: number };

// A structural edit makes hand-written code obsolete: the export falls back to the generated one.
function clearHandEdits(state: EmailEditorState): void {
  state.editedBodyHtml = null;
  state.editedDefaultCss = null;
}

function touched(state: EmailEditorState): void {
  clearHandEdits(state);
  state.isDirty = true;
}

// A deep copy of a value that may be a draft of the reducer's state.
const copyOf = <T extends object>(value: T): T =>
  structuredClone(isDraft(value) ? (current(value as Draft<T>) as T) : value);

function copyWithNewIds(row: EmailRow): EmailRow {
  const copy = copyOf(row);
  copy.id = newId();
  copy.columns.forEach((column) => {
    column.id = newId();
    column.blocks.forEach((block) => {
      block.id = newId();
    });
  });
  return copy;
}

const findRow = (state: EmailEditorState, rowId: string) => state.rows.find((row) => row.id === rowId);
const findColumn = (state: EmailEditorState, rowId: string, columnId: string): EmailColumn | undefined =>
  findRow(state, rowId)?.columns.find((column) => column.id === columnId);
const inRange = (index: unknown, length: number): index is number =>
  typeof index === "number" && Number.isInteger(index) && index >= 0 && index <= length;

function insertRow(state: EmailEditorState, row: EmailRow, index: number | undefined): void {
  if (inRange(index, state.rows.length)) state.rows.splice(index, 0, row);
  else state.rows.push(row);
}

export const editorSlice = createSlice({
  name: "editor",
  initialState: initialEditorState,
  reducers: {
    addRow(state, action: PayloadAction<{ index?: number; columnsLayout?: string } | undefined>) {
      insertRow(state, createEmailRow(action.payload?.columnsLayout ?? "100"), action.payload?.index);
      touched(state);
    },
    addRowWithBlock(
      state,
      action: PayloadAction<{ index?: number; columnsLayout?: string; blockType: string }>,
    ) {
      const block = createEmailBlock(action.payload.blockType);
      const row = createEmailRow(action.payload.columnsLayout ?? "100");
      itemAt(row.columns, 0).blocks.push(block);
      insertRow(state, row, action.payload.index);
      touched(state);
    },
    removeRow(state, action: PayloadAction<{ rowId: string }>) {
      state.rows = state.rows.filter((row) => row.id !== action.payload.rowId);
      touched(state);
    },
    moveRow(state, action: PayloadAction<{ fromIndex: number; toIndex: number }>) {
      const { fromIndex, toIndex } = action.payload;
      if (fromIndex === toIndex) return;
      const [row] = state.rows.splice(fromIndex, 1);
      if (row === undefined) return;
      state.rows.splice(toIndex, 0, row);
      touched(state);
    },
    duplicateRow(state, action: PayloadAction<{ rowId: string }>) {
      const index = state.rows.findIndex((row) => row.id === action.payload.rowId);
      if (index < 0) return;
      state.rows.splice(index + 1, 0, copyWithNewIds(state.rows[index] as EmailRow));
      touched(state);
    },
    updateRowProps(state, action: PayloadAction<{ rowId: string; props: Partial<EmailRowProps> }>) {
      const row = findRow(state, action.payload.rowId);
      if (row === undefined) return;
      row.props = { ...row.props, ...action.payload.props };
      touched(state);
    },
    changeColumnsLayout(state, action: PayloadAction<{ rowId: string; layout: string }>) {
      const row = findRow(state, action.payload.rowId);
      const widths = columnLayouts[action.payload.layout];
      if (row === undefined || widths === undefined) return;
      const old = row.columns;
      const columns: EmailColumn[] = widths.map((width, index) => ({
        id: newId(),
        width,
        blocks: old[index]?.blocks ?? [],
      }));
      // Blocks of columns the new layout drops go to its last column, none is lost.
      old
        .slice(widths.length)
        .forEach((column) => itemAt(columns, columns.length - 1).blocks.push(...column.blocks));
      row.columns = columns;
      row.props.columnsLayout = action.payload.layout;
      touched(state);
    },
    addBlock(
      state,
      action: PayloadAction<{
        rowId: string;
        columnId: string;
        blockType: string;
        index?: number;
        props?: EmailBlockProps;
      }>,
    ) {
      const { rowId, columnId, blockType, index, props } = action.payload;
      const column = findColumn(state, rowId, columnId);
      if (column === undefined) return;
      const defaults = isEmailBlockType(blockType) ? emailBlockDefaults[blockType] : {};
      const block: EmailBlock = { id: newId(), type: blockType, props: structuredClone(props ?? defaults) };
      if (inRange(index, column.blocks.length)) column.blocks.splice(index, 0, block);
      else column.blocks.push(block);
      touched(state);
    },
    removeBlock(state, action: PayloadAction<{ rowId: string; columnId: string; blockId: string }>) {
      const column = findColumn(state, action.payload.rowId, action.payload.columnId);
      if (column !== undefined)
        column.blocks = column.blocks.filter((block) => block.id !== action.payload.blockId);
      touched(state);
    },
    moveBlock(state, action: PayloadAction<{ from: BlockPosition; to: BlockPosition }>) {
      const { from, to } = action.payload;
      const source = findColumn(state, from.rowId, from.colId);
      const target = findColumn(state, to.rowId, to.colId);
      if (source === undefined || target === undefined || source.blocks[from.index] === undefined) return;
      const [block] = source.blocks.splice(from.index, 1);
      target.blocks.splice(Math.max(0, Math.min(to.index, target.blocks.length)), 0, block as EmailBlock);
      touched(state);
    },
    duplicateBlock(state, action: PayloadAction<{ rowId: string; columnId: string; blockId: string }>) {
      const column = findColumn(state, action.payload.rowId, action.payload.columnId);
      const index = column?.blocks.findIndex((block) => block.id === action.payload.blockId) ?? -1;
      if (column === undefined || index < 0) return;
      column.blocks.splice(index + 1, 0, {
        ...structuredClone(column.blocks[index] as EmailBlock),
        id: newId(),
      });
      touched(state);
    },
    updateBlockProps(
      state,
      action: PayloadAction<{ rowId: string; columnId: string; blockId: string; props: EmailBlockProps }>,
    ) {
      const block = findColumn(state, action.payload.rowId, action.payload.columnId)?.blocks.find(
        (item) => item.id === action.payload.blockId,
      );
      if (block !== undefined) block.props = { ...block.props, ...action.payload.props };
      touched(state);
    },
    updateBodySettings(state, action: PayloadAction<Partial<EmailBodySettings>>) {
      state.bodySettings = { ...state.bodySettings, ...action.payload };
      touched(state);
    },
    setTemplateName(state, action: PayloadAction<string>) {
      state.templateName = action.payload;
      state.isDirty = true;
    },
    setTemplateId(state, action: PayloadAction<string | number | null>) {
      state.templateId = action.payload;
    },
    setDesignType(state, action: PayloadAction<string | null>) {
      state.designType = action.payload;
    },
    setCustomCss(state, action: PayloadAction<string>) {
      state.customCss = action.payload;
      state.isDirty = true;
    },
    setEditedBodyHtml(state, action: PayloadAction<string | null>) {
      state.editedBodyHtml = action.payload;
      state.isDirty = true;
    },
    setEditedDefaultCss(state, action: PayloadAction<string | null>) {
      state.editedDefaultCss = action.payload;
      state.isDirty = true;
    },
    setDirty(state, action: PayloadAction<boolean>) {
      state.isDirty = action.payload;
    },
    loadDesign(state, action: PayloadAction<LoadableDesign>) {
      const design = action.payload;
      if (design.templateId !== undefined) state.templateId = design.templateId;
      if (design.name !== undefined) state.templateName = design.name;
      state.rows = design.rows ?? [];
      state.bodySettings = { ...defaultBodySettings, ...design.bodySettings };
      state.customCss = design.customCss ?? "";
      state.editedBodyHtml = design.editedBodyHtml ?? null;
      state.editedDefaultCss = design.editedDefaultCss ?? null;
      state.isDirty = false;
    },
    resetEditor() {
      return initialEditorState;
    },
  },
});

export const editorActions = editorSlice.actions;
