import { useId } from "react";
import { resolveBankFormat } from "../../../shared/bankFormats/bankFormats";
import { ColorSwatch } from "../controls/ColorSwatch";
import { DesignRichText } from "../controls/DesignRichText";
import { DesignSwitch } from "../controls/DesignSwitch";
import { OptionSelect } from "../controls/OptionSelect";
import { useDesignerDispatch, useDesignerSelector, useLabel, useSelectedPlacement } from "../panelHooks";
import { contentPanelSpecs, switchValue, type ContentField, type FieldContext } from "./contentPanels";
import { DesignImageUpload } from "./DesignImageUpload";

function FieldRow({
  field,
  context,
  onChange,
}: {
  field: ContentField;
  context: FieldContext;
  onChange: (key: string, value: unknown) => void;
}) {
  const label = useLabel();
  const id = useId();
  const caption = field.caption ? field.caption(context) : label(field.labelKey, field.fallback);
  const { content } = context;
  const stored = content[field.key];
  const textValue = typeof stored === "string" ? stored : "";
  switch (field.kind) {
    case "note":
      return (
        <p className="doc-editor__field--wide small text-muted mb-0">
          {label(field.labelKey, field.fallback)}
        </p>
      );
    case "switch":
      return (
        <div className="doc-editor__field d-flex align-items-center gap-2">
          <DesignSwitch
            id={id}
            checked={switchValue(field, content)}
            onChange={(on) => onChange(field.key, on)}
          />
          <label htmlFor={id} className="small mb-0">
            {caption}
          </label>
        </div>
      );
    case "text": {
      const placeholder =
        typeof field.placeholder === "function" ? field.placeholder(context) : field.placeholder;
      return (
        <div className="doc-editor__field">
          <label htmlFor={id} className="form-label small mb-1">
            {caption}
          </label>
          <input
            id={id}
            className="form-control form-control-sm"
            value={textValue}
            placeholder={placeholder}
            onChange={(event) => onChange(field.key, event.target.value)}
          />
        </div>
      );
    }
    case "textarea":
      return (
        <div className="doc-editor__field--wide">
          <label htmlFor={id} className="form-label small mb-1">
            {caption}
          </label>
          <textarea
            id={id}
            rows={2}
            className="form-control form-control-sm"
            value={textValue}
            onChange={(event) => onChange(field.key, event.target.value)}
          />
        </div>
      );
    case "rich":
      return (
        <div className="doc-editor__field--wide">
          <span className="form-label small mb-1 d-block">{caption}</span>
          <DesignRichText label={caption} value={textValue} onChange={(html) => onChange(field.key, html)} />
        </div>
      );
    case "select":
      return (
        <div className="doc-editor__field">
          <label htmlFor={id} className="form-label small mb-1">
            {caption}
          </label>
          <OptionSelect
            id={id}
            value={textValue || field.initial}
            options={field.options.map(([value, key, fallback]) => [value, label(key, fallback)] as const)}
            onChange={(value) => onChange(field.key, value)}
          />
        </div>
      );
    case "color":
      return (
        <div className="doc-editor__field d-flex align-items-center gap-2">
          <ColorSwatch
            aria-label={caption}
            color={textValue || field.initial}
            onChange={(color) => onChange(field.key, color)}
          />
          <span className="small">{caption}</span>
        </div>
      );
    case "upload":
      return (
        <div className="doc-editor__field--wide">
          <span className="form-label small mb-1 d-block">{caption}</span>
          <DesignImageUpload
            label={caption}
            files={textValue ? [{ name: textValue }] : []}
            onUploaded={(upload) => onChange(field.key, upload.name)}
            onRemove={() => onChange(field.key, null)}
          />
        </div>
      );
  }
}

/** The content panel of a block: works on the selected placement of that block, else says how to pick one. */
export function ContentPanel({ blockId }: { blockId: string }) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const placement = useSelectedPlacement();
  const country = useDesignerSelector((state) => state.placeholders["[companyCountryCode]"] ?? null);
  const spec = contentPanelSpecs[blockId];
  if (!spec) return null;
  if (!placement || placement.blockId !== blockId) {
    return (
      <p className="doc-editor__info-line small text-muted">
        {label(`document_design_select_${spec.infoSuffix}`, spec.infoFallback)}
      </p>
    );
  }
  const content = placement.content ?? {};
  const context: FieldContext = { content, bank: resolveBankFormat(country) };
  const change = (key: string, value: unknown) =>
    dispatch({ type: "UPDATE_PLACEMENT_CONTENT", id: placement.id, content: { ...content, [key]: value } });
  return (
    <div className="doc-editor__field-grid">
      {spec.fields
        .filter((field) => !field.when || field.when(context))
        .map((field, index) => (
          <FieldRow key={`${field.key}-${index}`} field={field} context={context} onChange={change} />
        ))}
    </div>
  );
}

/** The totals block has no settings of its own. */
export function TotalsSummaryPanel() {
  const label = useLabel();
  return (
    <p className="small text-muted">
      {label(
        "document_design_totals_moved_out",
        "These are the line table's totals, moved here. While this block is on the page the table does not repeat them. Choose which rows show in the line table's totals settings.",
      )}
    </p>
  );
}
