import { useId } from "react";
import { DesignRichText } from "../controls/DesignRichText";
import { DesignSwitch } from "../controls/DesignSwitch";
import { OptionSelect } from "../controls/OptionSelect";
import { useDesignerDispatch, useLabel, usePlacementOf } from "../panelHooks";
import { clampImageSize } from "./blockTiles";
import { DesignImageUpload } from "./DesignImageUpload";

function SizeSlider({
  value,
  onChange,
  label,
}: {
  value: unknown;
  onChange: (size: number) => void;
  label: string;
}) {
  const id = useId();
  const size = clampImageSize(value ?? 20);
  return (
    <div className="doc-editor__field--wide">
      <label htmlFor={id} className="form-label small mb-1">
        {label} <span className="text-muted">{size}%</span>
      </label>
      <input
        id={id}
        type="range"
        className="form-range"
        min={0}
        max={100}
        value={size}
        onChange={(event) => onChange(clampImageSize(Number(event.target.value)))}
      />
    </div>
  );
}

/** The logo: a text or an uploaded picture with its alignment and size. */
export function LogoPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const placement = usePlacementOf("logo", true);
  const switchId = useId();
  const alignId = useId();
  if (!placement) return null;
  const content = placement.content ?? {};
  const change = (key: string, value: unknown) =>
    dispatch({ type: "UPDATE_PLACEMENT_CONTENT", id: placement.id, content: { ...content, [key]: value } });
  const useText = content.useText === true;
  const file = typeof content.imageFile === "string" ? content.imageFile : "";
  return (
    <div className="doc-editor__field-grid">
      <div className="doc-editor__field--wide d-flex align-items-center gap-2">
        <DesignSwitch id={switchId} checked={useText} onChange={(on) => change("useText", on)} />
        <label htmlFor={switchId} className="small mb-0">
          {label("logo_switch", "Use text instead of an image")}
        </label>
      </div>
      {useText ? (
        <div className="doc-editor__field--wide">
          <span className="form-label small d-block">{label("logo_text", "Logo text")}</span>
          <DesignRichText
            label={label("logo_text", "Logo text")}
            value={typeof content.text === "string" ? content.text : ""}
            onChange={(html) => change("text", html)}
          />
        </div>
      ) : (
        <>
          <div className="doc-editor__field--wide">
            <span className="form-label small d-block">{label("logo_image", "Logo image")}</span>
            <DesignImageUpload
              label={label("logo_image", "Logo image")}
              files={file ? [{ name: file }] : []}
              onUploaded={(upload) => change("imageFile", upload.name)}
              onRemove={() => change("imageFile", null)}
            />
          </div>
          <div className="doc-editor__field">
            <label htmlFor={alignId} className="form-label small mb-1">
              {label("logo_image_align", "Alignment")}
            </label>
            <OptionSelect
              id={alignId}
              value={typeof content.imageAlign === "string" ? content.imageAlign : "left"}
              options={[
                ["left", label("left", "Left")],
                ["center", label("center", "Center")],
                ["right", label("right", "Right")],
              ]}
              onChange={(value) => change("imageAlign", value)}
            />
          </div>
          <SizeSlider
            label={label("logo_size", "Size")}
            value={content.imageSize}
            onChange={(size) => change("imageSize", size)}
          />
        </>
      )}
    </div>
  );
}

/** A free picture: upload and size; disabled until an image block is placed. */
export function CustomImagePanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const placement = usePlacementOf("customImage", true);
  const content = placement?.content ?? {};
  const change = (key: string, value: unknown) => {
    if (placement)
      dispatch({ type: "UPDATE_PLACEMENT_CONTENT", id: placement.id, content: { ...content, [key]: value } });
  };
  const file = typeof content.imageFile === "string" ? content.imageFile : "";
  return (
    <fieldset className="doc-editor__field-grid" disabled={!placement}>
      <div className="doc-editor__field--wide">
        <span className="form-label small d-block">{label("block_image_custom", "Image")}</span>
        <DesignImageUpload
          label={label("block_image_custom", "Image")}
          disabled={!placement}
          files={file ? [{ name: file }] : []}
          onUploaded={(upload) => change("imageFile", upload.name)}
          onRemove={() => change("imageFile", null)}
        />
      </div>
      <SizeSlider
        label={label("block_image_custom_size", "Size")}
        value={content.imageSize}
        onChange={(size) => change("imageSize", size)}
      />
    </fieldset>
  );
}
