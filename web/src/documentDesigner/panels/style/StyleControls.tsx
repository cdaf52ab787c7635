import { useId, type ReactNode } from "react";
import { ColorSwatch } from "../controls/ColorSwatch";
import { OptionSelect, type OptionMap } from "../controls/OptionSelect";
import { useLabel } from "../panelHooks";
import { toggledFontValue } from "./styleValues";
import { NumberInput } from "../../../foundation/ui/NumberInput";

type Style = Record<string, unknown>;
type OnStyle = (key: string, value: unknown) => void;

const text = (value: unknown) =>
  value === null || value === undefined || value === false ? "" : String(value);

export function ColorRow({
  caption,
  name,
  values,
  onStyle,
}: {
  caption: string;
  name: string;
  values: Style;
  onStyle: OnStyle;
}) {
  return (
    <div className="doc-editor__field d-flex align-items-center gap-2">
      <ColorSwatch
        aria-label={caption}
        color={text(values[name])}
        onChange={(color) => onStyle(name, color)}
      />
      <span className="small">{caption}</span>
    </div>
  );
}

export function SelectRow({
  caption,
  name,
  values,
  options,
  onStyle,
  empty,
}: {
  caption: string;
  name: string;
  values: Style;
  options: OptionMap;
  onStyle: OnStyle;
  empty?: string;
}) {
  const id = useId();
  return (
    <div className="doc-editor__field">
      <label htmlFor={id} className="form-label small mb-1">
        {caption}
      </label>
      <OptionSelect
        id={id}
        value={text(values[name])}
        options={empty === undefined ? options : { "": empty, ...options }}
        onChange={(value) => onStyle(name, value)}
      />
    </div>
  );
}

export function NumberRow({
  caption,
  name,
  values,
  onStyle,
  shownWhenUnset,
}: {
  caption: string;
  name: string;
  values: Style;
  onStyle: OnStyle;
  shownWhenUnset: number;
}) {
  const id = useId();
  const value = values[name];
  return (
    <div className="doc-editor__field">
      <label htmlFor={id} className="form-label small mb-1">
        {caption}
      </label>
      <NumberInput
        bare
        id={id}
        className="form-control form-control-sm"
        value={value === undefined || value === null ? String(shownWhenUnset) : String(value)}
        onChange={(event) => onStyle(name, event.target.value)}
      />
    </div>
  );
}

export function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <fieldset className="doc-editor__style-group">
      <legend className="small fw-semibold">{title}</legend>
      <div className="doc-editor__field-grid">{children}</div>
    </fieldset>
  );
}

export function AlignButtons({ values, onStyle }: { values: Style; onStyle: OnStyle }) {
  const label = useLabel();
  return (
    <div className="btn-group btn-group-sm" role="group" aria-label={label("text_align", "Text alignment")}>
      {(
        [
          ["left", label("align_left", "Align left")],
          ["center", label("align_center", "Align centre")],
          ["right", label("align_right", "Align right")],
        ] as const
      ).map(([align, caption]) => (
        <button
          key={align}
          type="button"
          className={`btn ${values.textAlign === align ? "btn-primary" : "btn-outline-secondary"}`}
          aria-pressed={values.textAlign === align}
          aria-label={caption}
          onClick={() => onStyle("textAlign", align)}
        >
          <i className={`bi bi-text-${align === "center" ? "center" : align}`} aria-hidden="true" />
        </button>
      ))}
    </div>
  );
}

const fontButtons = [
  ["fontWeight", "bold", "bi-type-bold", "Bold"],
  ["fontStyle", "italic", "bi-type-italic", "Italic"],
  ["textDecoration", "underline", "bi-type-underline", "Underline"],
] as const;

export function FontButtons({ values, onStyle }: { values: Style; onStyle: OnStyle }) {
  const label = useLabel();
  return (
    <div className="btn-group btn-group-sm" role="group">
      {fontButtons.map(([name, value, icon, fallback]) => (
        <button
          key={name}
          type="button"
          className={`btn ${values[name] === value ? "btn-primary" : "btn-outline-secondary"}`}
          aria-pressed={values[name] === value}
          aria-label={label(value, fallback)}
          onClick={() => onStyle(name, toggledFontValue(values[name], value))}
        >
          <i className={`bi ${icon}`} aria-hidden="true" />
        </button>
      ))}
    </div>
  );
}

/** The four padding fields of a style, unset shown as 0. */
export function PaddingGroup({
  title,
  values,
  onStyle,
}: {
  title: string;
  values: Record<string, unknown>;
  onStyle: (key: string, value: unknown) => void;
}) {
  const label = useLabel();
  return (
    <Group title={title}>
      {(
        [
          ["left", "Left", "paddingLeft"],
          ["right", "Right", "paddingRight"],
          ["top", "Top", "paddingTop"],
          ["bottom", "Bottom", "paddingBottom"],
        ] as const
      ).map(([key, fallback, name]) => (
        <NumberRow
          key={name}
          caption={label(key, fallback)}
          name={name}
          values={values}
          onStyle={onStyle}
          shownWhenUnset={0}
        />
      ))}
    </Group>
  );
}
