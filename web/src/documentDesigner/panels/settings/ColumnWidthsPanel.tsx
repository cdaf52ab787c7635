import { tableColumnCatalog, tableColumnOrder } from "../../canvas/documentCatalogs";
import { columnsOfTemplate, designLabelName } from "../../canvas/documentTableLayout";
import { useDesignerDispatch, useDesignerSelector, useLabel, usePanelVisible } from "../panelHooks";
import { columnField } from "./settingsModel";

/** One width slider per shown line-table column (advanced mode); 0 is an automatic width. */
export function ColumnWidthsPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const visible = usePanelVisible("columnsFull");
  const design = useDesignerSelector((state) => state.document_design);
  const designDefault = useDesignerSelector((state) => state.designDefault);
  if (!visible) return null;
  const template = design.design.template;
  const first = (columnsOfTemplate(template) ?? tableColumnOrder).map(columnField);
  const ownFlags = design.document_type === "document" || design.documentColumns.useDefault === false;
  const flags = ownFlags
    ? design.documentColumns
    : (designDefault?.documentColumns ?? design.documentColumns);
  const fields = [...first, ...tableColumnOrder.filter((field) => !first.includes(field))].filter((field) => {
    const column = tableColumnCatalog[field];
    return (
      column && (field === "productName" || (column.showFlag !== null && flags[column.showFlag] === true))
    );
  });
  return (
    <div className="doc-editor__column-widths">
      {fields.map((field) => {
        const column = tableColumnCatalog[field];
        const width = template.columnWidth?.[field] ?? 0;
        const caption =
          (column && designLabelName(column.labelKey, design)) ??
          label(column?.standardLabel ?? field, field);
        const id = `doc-editor-width-${field}`;
        return (
          <div key={field} className="mb-2">
            <label htmlFor={id} className="form-label small d-flex mb-0">
              <span>{caption}</span>
              <span className="ms-auto text-muted">{width === 0 ? label("auto", "Auto") : `${width}%`}</span>
            </label>
            <input
              id={id}
              type="range"
              className="form-range"
              min={0}
              max={50}
              step={1}
              value={width}
              onChange={(event) =>
                dispatch({ type: "UPDATE_COLUMN_WIDTH", field, width: Number(event.target.value) })
              }
            />
          </div>
        );
      })}
    </div>
  );
}
