import { memo, useState } from "react";
import { useTranslation } from "react-i18next";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import type { DocumentForm } from "../../model/documentForm";
import type { DocumentEditor } from "../useDocumentEditor";
import { ColumnVisibilityPanel } from "./ColumnVisibilityPanel";
import { columnCount, type LineColumnKey, type LineColumns } from "./lineColumns";
import { RenameColumnsPanel } from "./RenameColumnsPanel";

export type LinesToolbarProps = {
  /** The columns as chosen. */
  columns: LineColumns;
  /** The columns as shown (the HSN column only where it applies). */
  effective: LineColumns;
  hsnAvailable: boolean;
  taxTerm: string;
  documentLabels: DocumentForm["documentLabels"];
  onToggleColumn: (key: LineColumnKey) => void;
  setField: DocumentEditor["setField"];
  addLine: () => void;
  addTextLine: () => void;
  addHeaderLine: () => void;
  addSubTotalLine: () => void;
  addDepositLine: () => void;
  onOpenDialog: (dialog: "bulk" | "import") => void;
};

type Panel = "columns" | "rename" | null;

/** The buttons under the lines and the column panels they open; a keystroke in a line leaves it be. */
export const LinesToolbar = memo(function LinesToolbar({
  columns,
  effective,
  hsnAvailable,
  taxTerm,
  documentLabels,
  onToggleColumn,
  setField,
  addLine,
  addTextLine,
  addHeaderLine,
  addSubTotalLine,
  addDepositLine,
  onOpenDialog,
}: LinesToolbarProps) {
  const { t } = useTranslation();
  const [panel, setPanel] = useState<Panel>(null);
  const { visible, total } = columnCount(effective);
  return (
    <div className="qv-lines-toolbar">
      <div className="qv-lines-toolbar__buttons">
        <Tooltip label={t("label.show_hide_columns_form_pdf", "Show/hide columns (form & PDF)")}>
          <button
            type="button"
            className={`qv-lines-tool${panel === "columns" ? " qv-lines-tool--pressed" : ""}`}
            aria-pressed={panel === "columns"}
            onClick={() => setPanel((open) => (open === "columns" ? null : "columns"))}
          >
            <i className="fa-solid fa-table-columns" aria-hidden="true" /> Columns
            {visible < total && <span className="qv-lines-tool__badge">{`${visible}/${total}`}</span>}
          </button>
        </Tooltip>
        <Tooltip label={t("label.rename_columns_hint", "Rename the line column headers (form & PDF)")}>
          <button
            id="documentLineOptionEdit"
            type="button"
            className={`qv-lines-tool${panel === "rename" ? " qv-lines-tool--pressed" : ""}`}
            aria-pressed={panel === "rename"}
            onClick={() => setPanel((open) => (open === "rename" ? null : "rename"))}
          >
            <i className="fa-solid fa-pen" aria-hidden="true" /> {t("label.rename_columns", "Rename columns")}
          </button>
        </Tooltip>
        <Tooltip label={t("label.add_multiple_products_at_once", "Add multiple products at once")}>
          <button type="button" className="qv-lines-tool" onClick={() => onOpenDialog("bulk")}>
            <i className="fa-solid fa-list-check" aria-hidden="true" /> {t("label.bulk_add", "Bulk add")}
          </button>
        </Tooltip>
        <Tooltip label={t("label.import_lines_from_file", "Import lines from file")}>
          <button type="button" className="qv-lines-tool" onClick={() => onOpenDialog("import")}>
            <i className="fa-solid fa-file-import" aria-hidden="true" /> {t("label.import", "Import")}
          </button>
        </Tooltip>
        <AddLineButton
          addLine={addLine}
          addTextLine={addTextLine}
          addHeaderLine={addHeaderLine}
          addSubTotalLine={addSubTotalLine}
          addDepositLine={addDepositLine}
        />
      </div>
      {panel === "columns" && (
        <ColumnVisibilityPanel
          columns={columns}
          effective={effective}
          hsnAvailable={hsnAvailable}
          taxTerm={taxTerm}
          onToggle={onToggleColumn}
        />
      )}
      {panel === "rename" && (
        <RenameColumnsPanel
          labels={documentLabels}
          taxTerm={taxTerm}
          onChange={(labels) => setField("documentLabels", labels)}
        />
      )}
    </div>
  );
});

type AddLineButtonProps = Pick<
  LinesToolbarProps,
  "addLine" | "addTextLine" | "addHeaderLine" | "addSubTotalLine" | "addDepositLine"
>;

function AddLineButton(props: AddLineButtonProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const pick = (action: () => void) => {
    setOpen(false);
    action();
  };
  return (
    <div className="btn-group qv-lines-add">
      <button type="button" className="btn btn-primary btn-sm" onClick={props.addLine}>
        <i className="fa-solid fa-plus" aria-hidden="true" /> {t("label.add_line", "Add line")}
      </button>
      <button
        type="button"
        className="btn btn-primary btn-sm dropdown-toggle dropdown-toggle-split"
        aria-expanded={open}
        aria-label={t("label.more_line_types", "More line types")}
        onClick={() => setOpen((shown) => !shown)}
      />
      {open && (
        <>
          <div className="qv-price-mode__layer" onClick={() => setOpen(false)} />
          <ul className="dropdown-menu show qv-lines-add__menu">
            <li>
              <button type="button" className="dropdown-item" onClick={() => pick(props.addTextLine)}>
                {t("label.text_line", "Text line")}
              </button>
            </li>
            <li>
              <button type="button" className="dropdown-item" onClick={() => pick(props.addHeaderLine)}>
                {t("label.section_header", "Section header")}
              </button>
            </li>
            <li>
              <hr className="dropdown-divider" />
            </li>
            <li>
              <button type="button" className="dropdown-item" onClick={() => pick(props.addSubTotalLine)}>
                {t("label.subtotal_line", "Subtotal line")}
              </button>
            </li>
            <li>
              <button type="button" className="dropdown-item" onClick={() => pick(props.addDepositLine)}>
                {t("label.deposit_line", "Deposit line")}
              </button>
            </li>
          </ul>
        </>
      )}
    </div>
  );
}
