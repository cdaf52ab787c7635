import { translate } from "../../foundation/i18n/i18n";
import type { GridPlacement } from "../model/designFormat";
import { humanizeSettingKey } from "../store/perTypeSettings";
import { focusPlacement } from "../store/designerStore";
import { useDesignerDispatch, useDesignerSelector } from "./designerHooks";

/** A block hidden on the shown document type: a hatched bar over its cells. */
export function HiddenBlockPlaceholder({
  cell,
  documentType,
  typeLabel,
  labels,
  pageOffset,
}: {
  cell: GridPlacement;
  documentType: string;
  typeLabel: string;
  labels: Record<string, string>;
  pageOffset: number;
}) {
  const dispatch = useDesignerDispatch();
  const advanced = useDesignerSelector((state) => state.mode === "advanced");
  const name = labels[cell.blockId] || humanizeSettingKey(cell.blockId);
  return (
    <div
      className="doc-editor__hidden-block"
      data-block-id={cell.blockId}
      style={{
        gridColumn: `${cell.col} / span ${cell.colSpan}`,
        gridRow: `${cell.row} / span ${cell.rowSpan}`,
        transform: pageOffset ? `translateY(${pageOffset}px)` : undefined,
      }}
      onClick={() => focusPlacement(dispatch, cell.id, cell.blockId)}
    >
      {name} · {translate("label.hidden_on_type", "Hidden on {{type}}", { type: typeLabel })}
      {advanced && (
        <>
          {" · "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0"
            onClick={(event) => {
              event.stopPropagation();
              dispatch({ type: "CLEAR_BLOCK_TYPE_STATUS", documentType, blockId: cell.blockId });
            }}
          >
            {translate("label.show", "Show")}
          </button>
        </>
      )}
    </div>
  );
}
