import { useEffect } from "react";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { uiActions } from "../store/uiSlice";
import { BlockPanel } from "./BlockPanel";
import { BodySettingsPanel } from "./BodySettingsPanel";
import { RowPanel } from "./RowPanel";

/** The properties of what is selected: the body, a row or a block. */
export function RightPanel() {
  const dispatch = useEmailDispatch();
  const ui = useEmailSelector((state) => state.ui);
  const row = useEmailSelector((state) =>
    state.editor.rows.find((item) => item.id === state.ui.selectedRowId),
  );
  const column = row?.columns.find((item) => item.id === ui.selectedColumnId);
  const block = column?.blocks.find((item) => item.id === ui.selectedBlockId);
  const missing =
    (ui.rightPanelView === "rowProperties" && row === undefined) ||
    (ui.rightPanelView === "blockProperties" && block === undefined);

  useEffect(() => {
    if (missing) dispatch(uiActions.clearSelection());
  }, [missing, dispatch]);

  if (ui.rightPanelView === "rowProperties" && row !== undefined) return <RowPanel row={row} />;
  if (
    ui.rightPanelView === "blockProperties" &&
    row !== undefined &&
    column !== undefined &&
    block !== undefined
  ) {
    return <BlockPanel block={block} rowId={row.id} columnId={column.id} />;
  }
  return <BodySettingsPanel />;
}
