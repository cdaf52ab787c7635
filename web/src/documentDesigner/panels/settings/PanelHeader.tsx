import { clearFocus } from "../../store/designerStore";
import { useDesignerDispatch, useLabel } from "../panelHooks";

/** The close icon at the top of a block's settings, which clears the selection. */
export function PanelClose() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  return (
    <div className="d-flex justify-content-end">
      <button
        type="button"
        className="btn-close btn-sm"
        title={label("close", "Close")}
        aria-label={label("close", "Close")}
        onClick={() => clearFocus(dispatch)}
      />
    </div>
  );
}
