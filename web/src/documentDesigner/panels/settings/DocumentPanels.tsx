import { useId } from "react";
import { designLabelName } from "../../canvas/documentTableLayout";
import { newPlacementId } from "../../geometry/placements";
import { ExceptionChip } from "../perType/ExceptionChip";
import { DesignImageUpload, type StoredFile } from "../catalogue/DesignImageUpload";
import { DesignRichText } from "../controls/DesignRichText";
import { DesignSwitch } from "../controls/DesignSwitch";
import { OptionSelect } from "../controls/OptionSelect";
import { useDesignerDispatch, useDesignerSelector, useLabel, usePlacementOf } from "../panelHooks";
import { PanelClose } from "./PanelHeader";
import { NumberInput } from "../../../foundation/ui/NumberInput";

function SwitchLine({
  checked,
  onChange,
  caption,
  disabled,
}: {
  checked: boolean;
  onChange: (on: boolean) => void;
  caption: string;
  disabled?: boolean;
}) {
  const id = useId();
  return (
    <div className="d-flex align-items-center gap-2 mb-2">
      <DesignSwitch id={id} checked={checked} onChange={onChange} disabled={disabled} />
      <label htmlFor={id} className="small mb-0">
        {caption}
      </label>
    </div>
  );
}

/** The heading above the billing or shipping address. */
export function AddressHeadingPanel({ blockId }: { blockId: "billAddress" | "postAddress" }) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const design = useDesignerSelector((state) => state.document_design);
  const placement = usePlacementOf(blockId, false);
  const billing = blockId === "billAddress";
  const key = billing ? "address_billing" : "address_shipping";
  const heading = label(key, billing ? "Billing address" : "Shipping address");
  const stored = placement?.content?.showHeading;
  const on = billing ? stored === true : stored !== false;
  return (
    <div>
      <PanelClose />
      <SwitchLine
        caption={label("show_heading", "Show heading")}
        checked={on}
        disabled={!placement}
        onChange={(value) =>
          placement &&
          dispatch({
            type: "UPDATE_PLACEMENT_CONTENT",
            id: placement.id,
            content: { ...placement.content, showHeading: value },
          })
        }
      />
      {on && (
        <div className="d-flex align-items-center gap-2">
          <input
            id={`doc-editor-${blockId}-heading`}
            aria-label={heading}
            className="form-control form-control-sm"
            value={designLabelName(key, design) ?? ""}
            placeholder={heading}
            onChange={(event) =>
              dispatch({ type: "UPDATE_LABELS_LABEL", field: key, name: event.target.value || null })
            }
          />
          <ExceptionChip bag="documentSettingLabels" keyName={key} />
        </div>
      )}
    </div>
  );
}

/** The text block: this placement's own text, or the design's standard text. */
export function CustomTextPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const design = useDesignerSelector((state) => state.document_design);
  const designDefault = useDesignerSelector((state) => state.designDefault);
  const placement = usePlacementOf("customText", false);
  const standard = (texts: Record<string, unknown> | undefined) =>
    typeof texts?.customBlockText === "string" ? texts.customBlockText : "";
  if (placement) {
    const own = placement.content?.text;
    return (
      <div>
        <p className="small text-muted">
          {label("document_design_editing_cell", "Editing this placement only.")}
        </p>
        <DesignRichText
          label={label("customText", "Text")}
          value={typeof own === "string" && own !== "" ? own : standard(design.texts)}
          onChange={(html) =>
            dispatch({
              type: "UPDATE_PLACEMENT_CONTENT",
              id: placement.id,
              content: { ...placement.content, text: html },
            })
          }
        />
      </div>
    );
  }
  const useDefault = design.texts.useDefaultCustomBlockText !== false;
  const usingDefault = design.document_type !== "document" && useDefault;
  return (
    <div>
      {design.document_type !== "document" && (
        <SwitchLine
          caption={label("use_default", "Use default")}
          checked={useDefault}
          onChange={(on) =>
            dispatch({ type: "UPDATE_INFORMATION_TEXT", texts: { useDefaultCustomBlockText: on } })
          }
        />
      )}
      <ExceptionChip bag="texts" keyName="customBlockText" />
      <DesignRichText
        label={label("customText", "Text")}
        disabled={usingDefault}
        value={usingDefault ? standard(designDefault?.texts) : standard(design.texts)}
        onChange={(html) => dispatch({ type: "UPDATE_INFORMATION_TEXT", texts: { customBlockText: html } })}
      />
    </div>
  );
}

/** Files added to every document sent with this design. */
export function AttachmentsPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const design = useDesignerSelector((state) => state.document_design);
  const files = Array.isArray(design.attachments.files) ? (design.attachments.files as StoredFile[]) : [];
  const enabled = design.document_type === "document" || design.attachments.useDefault === false;
  return (
    <div>
      <span className="form-label small d-flex align-items-center gap-1">
        {label("attachments", "Attachments")}
        <i
          className="bi bi-info-circle"
          title={label(
            "tooltip_document_design_attachment",
            "Files added to every document that uses this design.",
          )}
          aria-hidden="true"
        />
      </span>
      <DesignImageUpload
        label={label("attachments", "Attachments")}
        multiple
        imagesOnly={false}
        disabled={!enabled}
        files={files}
        onUploaded={(upload) =>
          dispatch({
            type: "UPDATE_DOCUMENT_ATTACHMENTS_FILE",
            file: {
              name: upload.name ?? null,
              originalname: upload.originalname ?? null,
              type: upload.type ?? null,
              thumbnail: upload.thumbnail ?? null,
            },
          })
        }
        onRemove={(file) =>
          dispatch({
            type: "UPDATE_DOCUMENT_ATTACHMENTS",
            attachments: { files: files.filter((entry) => entry !== file) },
          })
        }
      />
    </div>
  );
}

/** The terms of quotes and invoices: terms and discount texts, expiry and discount days. */
export function TermsPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const design = useDesignerSelector((state) => state.document_design);
  const expiresId = useId();
  const daysId = useId();
  const discountId = useId();
  if (design.document_type !== "invoice" && design.document_type !== "quote") return null;
  const terms = design.documentTerms ?? {};
  const term = (key: string, value: unknown) =>
    dispatch({ type: "UPDATE_DOCUMENT_TERM", documentTerms: { [key]: value } });
  const text = (key: string) =>
    typeof terms[key] === "string" || typeof terms[key] === "number" ? String(terms[key]) : "";
  return (
    <div>
      <SwitchLine
        caption={label("show_document_terms_text", "Show terms text")}
        checked={terms.showDocumentTermText !== false}
        onChange={(on) => term("showDocumentTermText", on)}
      />
      {terms.showDocumentTermText !== false && (
        <>
          <span className="form-label small d-block">{label("document_terms_text", "Terms text")}</span>
          <DesignRichText
            label={label("document_terms_text", "Terms text")}
            value={text("documentTermText")}
            onChange={(html) => term("documentTermText", html)}
          />
          <label htmlFor={expiresId} className="form-label small mt-2 mb-1">
            {label("expires_after", "Expires after")}
          </label>
          <input
            id={expiresId}
            className="form-control form-control-sm mb-2"
            value={text("daysExpiry")}
            onChange={(event) => {
              term("daysExpiry", event.target.value);
              dispatch({
                type: "UPDATE_PLACEHOLDERS",
                placeholders: { "[documentDateExpireDays]": event.target.value },
              });
            }}
          />
        </>
      )}
      <SwitchLine
        caption={label("show_discount_document_terms_text", "Show discount text")}
        checked={terms.showDiscountText !== false}
        onChange={(on) => term("showDiscountText", on)}
      />
      {terms.showDiscountText !== false && (
        <>
          <span className="form-label small d-block">
            {label("discount_document_terms_text", "Discount text")}
          </span>
          <DesignRichText
            label={label("discount_document_terms_text", "Discount text")}
            value={text("discountText")}
            onChange={(html) => term("discountText", html)}
          />
        </>
      )}
      <div className="row g-2 mt-1">
        <div className="col-6">
          <label htmlFor={daysId} className="form-label small mb-1">
            {label("discount_days", "Discount days")}
          </label>
          <input
            id={daysId}
            className="form-control form-control-sm"
            value={text("daysDiscount")}
            onChange={(event) => term("daysDiscount", event.target.value)}
          />
        </div>
        <div className="col-6">
          <label htmlFor={discountId} className="form-label small mb-1">
            {label("discount", "Discount")}
          </label>
          <input
            id={discountId}
            className="form-control form-control-sm"
            value={text("discount")}
            onChange={(event) => term("discount", event.target.value)}
          />
        </div>
      </div>
    </div>
  );
}

/** The header and footer bands on or off (the "Page" tab). */
export function HeaderFooterToggles() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const page = useDesignerSelector((state) => state.document_design.design.template.page);
  return (
    <section>
      <h6 className="doc-editor__section-title">{label("header_footer", "Header & footer")}</h6>
      {(
        [
          ["header", "Header"],
          ["footer", "Footer"],
        ] as const
      ).map(([area, fallback]) => (
        <SwitchLine
          key={area}
          caption={label(area, fallback)}
          checked={page?.[area]?.status !== false}
          onChange={(on) => dispatch({ type: "SET_BLOCK_STATUS", blockId: area, status: on })}
        />
      ))}
      <p className="small text-muted">
        {label(
          "header_footer_hint",
          "Turn each band on, then click it on the canvas to set its height and style.",
        )}
      </p>
    </section>
  );
}

/** A header or footer band: its sections, height and format, and the footer's border and page number. */
export function BandSettingsPanel({ area }: { area: "header" | "footer" }) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const page = useDesignerSelector((state) => state.document_design.design.template.page);
  const heightId = useId();
  const formatId = useId();
  const band = page?.[area];
  const sections = band?.sections ?? [];
  const field = (name: string, value: unknown) =>
    dispatch({ type: "SET_BLOCK_FIELD", blockId: area, field: name, value });
  return (
    <div>
      <PanelClose />
      <div className="d-flex align-items-center mb-2">
        <h6 className="doc-editor__section-title mb-0">{label("sections", "Sections")}</h6>
        <button
          type="button"
          className="btn btn-outline-primary btn-sm ms-auto"
          onClick={() => dispatch({ type: "ADD_HF_SECTION", area, id: newPlacementId() })}
        >
          {label("add_section", "Add section")}
        </button>
      </div>
      {sections.length === 0 && (
        <p className="small text-muted">
          {label("no_sections_yet", "No sections yet — add one to fill this band.")}
        </p>
      )}
      {sections.map((section, index) => (
        <div key={section.id} className="doc-editor__band-section mb-3">
          <div className="d-flex align-items-center gap-1 mb-1">
            <span className="small fw-semibold">
              {label("section", "Section")} {index + 1}
            </span>
            <button
              type="button"
              className="btn btn-link btn-sm p-0 ms-auto"
              disabled={index === 0}
              onClick={() => dispatch({ type: "MOVE_HF_SECTION", area, id: section.id, direction: "up" })}
            >
              {label("move_up", "Move up")}
            </button>
            <button
              type="button"
              className="btn btn-link btn-sm p-0"
              disabled={index === sections.length - 1}
              onClick={() => dispatch({ type: "MOVE_HF_SECTION", area, id: section.id, direction: "down" })}
            >
              {label("move_down", "Move down")}
            </button>
            <button
              type="button"
              className="btn btn-link btn-sm p-0 text-danger"
              onClick={() => dispatch({ type: "REMOVE_HF_SECTION", area, id: section.id })}
            >
              {label("remove", "Remove")}
            </button>
          </div>
          <DesignRichText
            label={`${label("section", "Section")} ${index + 1}`}
            value={section.content}
            onChange={(html) => dispatch({ type: "UPDATE_HF_SECTION", area, id: section.id, content: html })}
          />
        </div>
      ))}
      <div className="row g-2 mb-2">
        <div className="col-6">
          <label htmlFor={heightId} className="form-label small mb-1">
            {label("area_height", "Height (px)")}
          </label>
          <NumberInput
            bare
            id={heightId}
            min={0}
            className="form-control form-control-sm"
            value={band?.height ?? ""}
            onChange={(event) => {
              const text = event.target.value;
              field("height", text === "" ? "" : Math.max(0, Number(text)));
            }}
          />
        </div>
        <div className="col-6">
          <label htmlFor={formatId} className="form-label small mb-1">
            {label("format", "Format")}
          </label>
          <OptionSelect
            id={formatId}
            value={band?.format === "stacked" ? "stacked" : "columns"}
            options={{
              columns: label("columns", "Columns (side by side)"),
              stacked: label("stacked", "Stacked (one per line)"),
            }}
            onChange={(value) => field("format", value)}
          />
        </div>
      </div>
      {area === "footer" && (
        <>
          <SwitchLine
            caption={label("show_top_border", "Show top border")}
            checked={band?.borderShow !== false}
            onChange={(on) => field("borderShow", on)}
          />
          <SwitchLine
            caption={label("show_page_number", "Show page number")}
            checked={page?.pageNumber?.status !== false}
            onChange={(on) => dispatch({ type: "SHOW_PAGE_NUMBER", status: on })}
          />
        </>
      )}
      <p className="small text-muted">
        {label(
          "hf_settings_hint",
          "Company-details texts fill this band — edit their content in the block settings.",
        )}
      </p>
    </div>
  );
}
