import { chooseEditorMode } from "../../store/designerStore";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";

/** In basic mode: that the per-type settings are hidden, with the way to advanced mode. */
export function AdvancedModeHint() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const mode = useDesignerSelector((state) => state.mode);
  if (mode === "advanced") return null;
  return (
    <p className="doc-editor__advanced-hint small text-muted">
      {label("mode_basic_hidden_hint", "Per-document-type settings are hidden in Basic.")}{" "}
      <button
        type="button"
        className="btn btn-link btn-sm p-0 align-baseline"
        onClick={() => chooseEditorMode(dispatch, mode, "advanced")}
      >
        {label("switch_to_advanced", "Switch to Advanced")}
      </button>
    </p>
  );
}
