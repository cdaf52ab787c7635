import { editorModes } from "../../model/editorModes";
import { chooseEditorMode } from "../../store/designerStore";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";

const fallbacks = { basic: "Basic", advanced: "Advanced" } as const;

/** Basic or advanced: how much of the designer the panels offer. */
export function EditorModeSwitch() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const mode = useDesignerSelector((state) => state.mode);
  return (
    <div
      className="btn-group btn-group-sm doc-editor__mode-switch"
      role="group"
      aria-label={label("mode", "Mode")}
    >
      {editorModes.map((entry) => (
        <button
          key={entry}
          type="button"
          className={`btn ${entry === mode ? "btn-primary" : "btn-outline-secondary"}`}
          aria-pressed={entry === mode}
          onClick={() => chooseEditorMode(dispatch, mode, entry)}
        >
          {label(`mode_${entry}`, fallbacks[entry])}
        </button>
      ))}
    </div>
  );
}
