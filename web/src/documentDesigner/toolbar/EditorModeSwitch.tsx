import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import { editorModes } from "../model/editorModes";
import { chooseEditorMode } from "../store/designerStore";

const captions = {
  basic: ["mode_basic", "Basic", "mode_basic_hint", "Simple settings for all documents"],
  advanced: [
    "mode_advanced",
    "Advanced",
    "mode_advanced_hint",
    "Full control, including per-document-type settings",
  ],
} as const;

/** Basic or advanced editing; the current mode is the filled button. */
export function EditorModeSwitch() {
  const dispatch = useDesignerDispatch();
  const labels = useDesignerSelector((state) => state.labels);
  const mode = useDesignerSelector((state) => state.mode);
  return (
    <div className="btn-group btn-group-sm doc-editor__mode-switch" role="group">
      {editorModes.map((each) => {
        const [key, fallback, hintKey, hint] = captions[each];
        const current = mode === each;
        return (
          <button
            key={each}
            type="button"
            className={`btn ${current ? "btn-primary" : "btn-outline-primary"}`}
            aria-pressed={current}
            title={labelOr(labels, hintKey, hint)}
            onClick={() => chooseEditorMode(dispatch, mode, each)}
          >
            {labelOr(labels, key, fallback)}
          </button>
        );
      })}
    </div>
  );
}
