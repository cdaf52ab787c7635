import { useId } from "react";
import { DesignImageUpload } from "../catalogue/DesignImageUpload";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";

/** The page background picture and its transparency. */
export function BackgroundPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const id = useId();
  const background = useDesignerSelector((state) => state.document_design.design.template.page?.background);
  const file = typeof background?.imageFile === "string" ? background.imageFile : "";
  const opacity = typeof background?.opacity === "number" ? background.opacity : 80;
  return (
    <div className="doc-editor__field-grid">
      <div className="doc-editor__field--wide">
        <span className="form-label small d-block">{label("background_image", "Background image")}</span>
        <DesignImageUpload
          label={label("background_image", "Background image")}
          files={file ? [{ name: file }] : []}
          onUploaded={(upload) =>
            dispatch({ type: "UPDATE_BACKGROUND", background: { imageFile: upload.name } })
          }
          onRemove={() => dispatch({ type: "UPDATE_BACKGROUND", background: { imageFile: null } })}
        />
      </div>
      <div className="doc-editor__field--wide">
        <label htmlFor={id} className="form-label small mb-1">
          {label("transparency", "Transparency")} <span className="text-muted">{opacity}</span>
        </label>
        <input
          id={id}
          type="range"
          className="form-range"
          min={0}
          max={100}
          value={opacity}
          onChange={(event) =>
            dispatch({ type: "UPDATE_BACKGROUND", background: { opacity: Number(event.target.value) } })
          }
        />
      </div>
    </div>
  );
}
