import { useId, useState } from "react";
import { useLabel } from "../editor/designerServices";
import type { Padding } from "../model/emailDesign";
import { changeUnit, readSize, sizeUnitRanges, wholeNumber, type SizeUnit } from "./sizeWithUnit";
import { NumberInput } from "../../foundation/ui/NumberInput";

export const fontStacks = [
  "Arial, sans-serif",
  "Helvetica, sans-serif",
  "Georgia, serif",
  "'Times New Roman', serif",
  "'Courier New', monospace",
  "Verdana, sans-serif",
  "Tahoma, sans-serif",
  "'Trebuchet MS', sans-serif",
];

const firstFamily = (stack: string) => (stack.split(",")[0] ?? "").replace(/'/g, "").trim();

export function ColorField({
  label,
  value,
  onChange,
}: {
  label?: string;
  value: string;
  onChange: (value: string) => void;
}) {
  const text = useLabel();
  const id = useId();
  const swatch = /^#[0-9a-f]{6}$/i.test(value) ? value : "#000000";
  return (
    <div className="mb-2">
      {label ? (
        <label className="form-label small mb-1" htmlFor={id}>
          {label}
        </label>
      ) : null}
      <div className="input-group input-group-sm">
        <input
          type="color"
          className="form-control form-control-color"
          title={text("choose_a_color", "Choose a color")}
          aria-label={
            label
              ? `${label}: ${text("choose_a_color", "Choose a color")}`
              : text("choose_a_color", "Choose a color")
          }
          value={swatch}
          onChange={(event) => onChange(event.target.value)}
        />
        <input
          id={id}
          className="form-control"
          placeholder="#000000"
          maxLength={25}
          value={value}
          onChange={(event) => onChange(event.target.value)}
        />
      </div>
    </div>
  );
}

export function AlignmentField({
  label,
  value,
  onChange,
}: {
  label: string;
  value: string;
  onChange: (value: string) => void;
}) {
  const sides = [
    ["left", "Align left", "bi-text-left"],
    ["center", "Align center", "bi-text-center"],
    ["right", "Align right", "bi-text-right"],
  ] as const;
  return (
    <div className="mb-2">
      <div className="form-label small mb-1">{label}</div>
      <div className="btn-group btn-group-sm" role="group" aria-label={label}>
        {sides.map(([side, title, icon]) => (
          <button
            key={side}
            type="button"
            title={title}
            aria-label={title}
            aria-pressed={value === side}
            className={`btn ${value === side ? "btn-primary" : "btn-outline-secondary"}`}
            onClick={() => onChange(side)}
          >
            <i className={`bi ${icon}`} aria-hidden="true" />
          </button>
        ))}
      </div>
    </div>
  );
}

export function FontFamilyField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const label = useLabel();
  const id = useId();
  return (
    <div className="mb-2">
      <label className="form-label small mb-1" htmlFor={id}>
        {label("font_family", "Font Family")}
      </label>
      <select
        id={id}
        className="form-select form-select-sm"
        value={value || fontStacks[0]}
        onChange={(event) => onChange(event.target.value)}
      >
        {fontStacks.map((stack) => (
          <option key={stack} value={stack}>
            {firstFamily(stack)}
          </option>
        ))}
      </select>
    </div>
  );
}

export function PaddingField({
  value,
  onChange,
}: {
  value: Partial<Padding> | undefined;
  onChange: (value: Padding) => void;
}) {
  const label = useLabel();
  const [linked, setLinked] = useState(false);
  const padding: Padding = {
    top: value?.top ?? 0,
    right: value?.right ?? 0,
    bottom: value?.bottom ?? 0,
    left: value?.left ?? 0,
  };
  const sides = [
    ["top", "T"],
    ["right", "R"],
    ["bottom", "B"],
    ["left", "L"],
  ] as const;
  return (
    <div className="mb-2">
      <div className="d-flex align-items-center justify-content-between">
        <span className="form-label small mb-1">{label("padding", "Padding (px)")}</span>
        <button
          type="button"
          className={`btn btn-sm ${linked ? "btn-primary" : "btn-outline-secondary"}`}
          title={linked ? label("unlink_sides", "Unlink sides") : label("link_sides", "Link all sides")}
          aria-pressed={linked}
          onClick={() => {
            if (!linked)
              onChange({ top: padding.top, right: padding.top, bottom: padding.top, left: padding.top });
            setLinked(!linked);
          }}
        >
          <i className={`bi ${linked ? "bi-link-45deg" : "bi-link"}`} aria-hidden="true" />
        </button>
      </div>
      <div className="d-flex gap-1">
        {sides.map(([side, short]) => (
          <label key={side} className="small text-center">
            {short}
            <NumberInput
              bare
              min={0}
              className="form-control form-control-sm"
              aria-label={`${label("padding", "Padding (px)")} ${short}`}
              value={padding[side]}
              onChange={(event) => {
                const number = wholeNumber(event.target.value);
                onChange(
                  linked
                    ? { top: number, right: number, bottom: number, left: number }
                    : { ...padding, [side]: number },
                );
              }}
            />
          </label>
        ))}
      </div>
    </div>
  );
}

export function SizeField({
  label,
  value,
  onChange,
}: {
  label: string;
  value: unknown;
  onChange: (value: string) => void;
}) {
  const size = readSize(value);
  const range = sizeUnitRanges[size.unit];
  return (
    <div className="mb-2">
      <div className="d-flex align-items-center justify-content-between">
        <span className="form-label small mb-1">{`${label}: ${size.value}${size.unit}`}</span>
        <select
          className="form-select form-select-sm w-auto"
          aria-label={`${label} unit`}
          value={size.unit}
          onChange={(event) => onChange(changeUnit(value, event.target.value as SizeUnit))}
        >
          <option value="px">px</option>
          <option value="%">%</option>
          <option value="rem">rem</option>
        </select>
      </div>
      <input
        type="range"
        className="form-range"
        aria-label={label}
        min={range.min}
        max={range.max}
        step={1}
        value={size.value}
        onChange={(event) => onChange(`${event.target.value}${size.unit}`)}
      />
    </div>
  );
}

export function NumberField({
  label,
  value,
  min,
  max,
  onChange,
}: {
  label: string;
  value: unknown;
  min: number;
  max: number;
  onChange: (text: string) => void;
}) {
  const id = useId();
  return (
    <div className="mb-2">
      <label className="form-label small mb-1" htmlFor={id}>
        {label}
      </label>
      <NumberInput
        bare
        id={id}
        className="form-control form-control-sm"
        min={min}
        max={max}
        value={String(value ?? "")}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}

export function SliderField({
  label,
  value,
  min,
  max,
  onChange,
}: {
  label: string;
  value: number;
  min: number;
  max: number;
  onChange: (value: number) => void;
}) {
  return (
    <div className="mb-2">
      <span className="form-label small mb-1">{`${label}: ${value}px`}</span>
      <input
        type="range"
        className="form-range"
        aria-label={label}
        min={min}
        max={max}
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
      />
    </div>
  );
}

export function SelectField({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string;
  options: ReadonlyArray<readonly [string, string]>;
  onChange: (value: string) => void;
}) {
  const id = useId();
  return (
    <div className="mb-2">
      <label className="form-label small mb-1" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="form-select form-select-sm"
        value={value}
        onChange={(event) => onChange(event.target.value)}
      >
        {options.map(([optionValue, text]) => (
          <option key={optionValue} value={optionValue}>
            {text}
          </option>
        ))}
      </select>
    </div>
  );
}
