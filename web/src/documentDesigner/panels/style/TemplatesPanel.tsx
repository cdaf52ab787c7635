import { useState } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { Modal } from "../../../foundation/ui/Modal";
import { CustomDesignRequestForm } from "../../../settings/public";
import { layoutFromSpec, uniqueBlockIds } from "../../geometry/placements";
import type { LayoutPreset } from "../../model/designFormat";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import { PresetThumbnail } from "./PresetThumbnail";
import { offeredPresetFilters, presetMatches, type PresetFilter } from "./presets";
import { withTheme } from "./themes";

const noPresets: LayoutPreset[] = [];
const noThemes: { name: string; preview?: string }[] = [];

function CustomDesignOffer() {
  const [open, setOpen] = useState(false);
  const title = translate("label.request_a_custom_design", "Request a custom design");
  return (
    <div className="doc-editor__custom-design small mt-3">
      <p className="mb-1">
        {translate(
          "label.custom_design_cta_lead",
          "Not quite finding the right look? Our design team can build a document design tailored to your brand.",
        )}
      </p>
      <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setOpen(true)}>
        {title}
      </button>
      <Modal show={open} onHide={() => setOpen(false)} title={title} size="lg">
        <p>
          {translate(
            "label.custom_design_request_intro",
            "Want a document design tailored to your brand? Tell us what you need and our team will craft one for you.",
          )}
        </p>
        <CustomDesignRequestForm />
      </Modal>
    </div>
  );
}

/** The ready-made layouts: filters, cards, and the confirmation before one replaces the arrangement. */
export function LayoutsPart() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const confirm = useConfirm();
  const presets = useDesignerSelector((state) => state.layoutPresets) ?? noPresets;
  const sampleContent = useDesignerSelector((state) => state.blockSampleContent ?? null);
  const [filter, setFilter] = useState<PresetFilter>("all");
  const [applied, setApplied] = useState<string | null>(null);
  if (presets.length === 0) return null;
  const offered = offeredPresetFilters(presets);
  const current = offered.includes(filter) ? filter : "all";
  const apply = async (preset: LayoutPreset) => {
    const yes = await confirm({
      title: preset.label ?? preset.name,
      body: label(
        "apply_layout_confirmation_text",
        "Apply this layout? Your current arrangement will be replaced.",
      ),
      confirmLabel: label("apply", "Apply"),
      cancelLabel: label("cancel", "Cancel"),
      tone: "warning",
    });
    if (!yes) return;
    dispatch({
      type: "RESET_GRID",
      grid: layoutFromSpec(preset.spec, preset.columns ?? 24),
      activeBlockIds: uniqueBlockIds(preset.spec),
      preserveContent: true,
      sampleContent,
    });
    dispatch({
      type: "UPDATE_DOCUMENT_TEMPLATE",
      template: {
        orientation: preset.orientation ?? "P",
        pageSize: preset.pageSize ?? "A4",
        useDefault: false,
      },
    });
    setApplied(preset.name);
  };
  return (
    <section className="doc-editor__layouts">
      <h6 className="doc-editor__section-title">{label("layouts", "Layouts")}</h6>
      {offered.length > 1 && (
        <div className="btn-group btn-group-sm mb-2" role="group">
          {offered.map((entry) => (
            <button
              key={entry}
              type="button"
              className={`btn ${entry === current ? "btn-primary" : "btn-outline-secondary"}`}
              aria-pressed={entry === current}
              onClick={() => setFilter(entry)}
            >
              {entry}
            </button>
          ))}
        </div>
      )}
      <div className="doc-editor__preset-cards">
        {presets
          .filter((preset) => presetMatches(preset, current))
          .map((preset) => (
            <button
              key={preset.name}
              type="button"
              className={`card doc-editor__preset-card${applied === preset.name ? " is-applied" : ""}`}
              onClick={() => void apply(preset)}
            >
              <PresetThumbnail spec={preset.spec} columns={preset.columns ?? 24} name={preset.name} />
              <span className="card-footer d-flex align-items-center gap-2 small">
                <span className="text-truncate">{preset.label ?? preset.name}</span>
                <span className="badge text-bg-light ms-auto">{preset.orientation === "L" ? "L" : "P"}</span>
              </span>
            </button>
          ))}
      </div>
      <CustomDesignOffer />
    </section>
  );
}

/** The themes: a click colours the heading, line table and footer, in one step that undo takes back. */
export function ThemesPart() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const templates = useDesignerSelector((state) => state.templates) ?? noThemes;
  const design = useDesignerSelector((state) => state.document_design.design);
  const base = design.template.base ?? "default";
  return (
    <section className="doc-editor__themes">
      <h6 className="doc-editor__section-title">{label("themes", "Themes")}</h6>
      <div className="doc-editor__theme-cards">
        {templates.map((theme) => {
          const src = theme.preview ? toServiceUrl(theme.preview) : null;
          return (
            <button
              key={theme.name}
              type="button"
              className={`card doc-editor__theme-card${theme.name === base ? " is-current" : ""}`}
              aria-pressed={theme.name === base}
              onClick={() =>
                dispatch({ type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE", design: withTheme(design, theme.name) })
              }
            >
              {src && <img src={src} alt="" />}
              <span className="small">{theme.name}</span>
            </button>
          );
        })}
      </div>
    </section>
  );
}
