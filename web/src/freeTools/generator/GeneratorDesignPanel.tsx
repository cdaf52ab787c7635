import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import type { FreeSample } from "../api/generatorApi";
import { DesignGallery } from "./DesignGallery";
import { lineHasContent, sampleLinesSignature, type FreeLine } from "./generatorModel";
import type { FreeGeneratorState } from "./useFreeGenerator";

export type GeneratorDesignPanelProps = { state: FreeGeneratorState };

type DesignTab = "samples" | "layout" | "colour";

/** The colour templates' names as the visitor reads them; another template shows its own name. */
export function freeTemplateLabel(name: string, t: ReturnType<typeof useTranslation>["t"]): string {
  const labels: Record<string, string> = {
    default: "Classic",
    simple: "Simple",
    modern: "Modern",
    vivid: "Vivid",
    invert: "Dark header",
    grey: "Grey",
    yellow: "Yellow",
    violet: "Violet",
  };
  const label = labels[name];
  return label === undefined ? name : t(`free_invoice.template_${name}`, { defaultValue: label });
}

/**
 * Whether choosing a sample may replace the lines without asking: nothing is typed yet, or the
 * lines are still those of the sample last applied.
 */
export function replacesWithoutAsking(
  lines: readonly FreeLine[],
  lastSample: FreeSample | undefined,
): boolean {
  const typed = lines.filter(lineHasContent);
  if (typed.length === 0) return true;
  return lastSample !== undefined && sampleLinesSignature(typed) === sampleLinesSignature(lastSample.lines);
}

/** Samples, layout and colour of the document. */
export function GeneratorDesignPanel({ state }: GeneratorDesignPanelProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const [picked, setPicked] = useState<DesignTab | null>(null);
  const hasSamples = state.samples.length > 1;
  const tabs: Array<{ key: DesignTab; label: string }> = [
    ...(hasSamples
      ? [{ key: "samples" as const, label: t("free_invoice.samples_pick", { defaultValue: "Samples" }) }]
      : []),
    { key: "layout", label: t("free_invoice.layout_pick", { defaultValue: "Layout" }) },
    { key: "colour", label: t("free_invoice.template_pick", { defaultValue: "Color" }) },
  ];
  const active =
    picked !== null && tabs.some((tab) => tab.key === picked) ? picked : (tabs[0]?.key ?? "layout");

  const chooseSample = async (name: string) => {
    const chosen = state.samples.find((sample) => sample.name === name);
    if (!chosen) return;
    const last = state.samples.find((sample) => sample.name === state.sample);
    let replace = replacesWithoutAsking(state.lines, last);
    if (!replace) {
      replace = await confirm({
        title: t("free_invoice.sample_replace_title", {
          defaultValue: "Replace your lines with the {{label}} example?",
          label: chosen.label,
        }),
        body: t("free_invoice.sample_replace_body", {
          defaultValue: "The look changes either way. Keep your lines to change only the look.",
        }),
        confirmLabel: t("free_invoice.sample_replace_yes", { defaultValue: "Replace my lines" }),
        cancelLabel: t("free_invoice.sample_replace_no", { defaultValue: "Keep my lines" }),
      });
    }
    state.applySample(chosen, replace);
  };

  return (
    <section
      className="fig-design-panel"
      aria-label={t("free_invoice.design_panel", { defaultValue: "Design" })}
    >
      <Tabs
        items={tabs}
        active={active}
        onChange={(key) => setPicked(key as DesignTab)}
        idPrefix="fig-design"
      />
      <TabPanel idPrefix="fig-design" active={active}>
        {active === "samples" && (
          <>
            <p className="small text-muted">
              {t("free_invoice.samples_hint", {
                defaultValue:
                  "Start from an invoice made for your kind of business. You can change everything after.",
              })}
            </p>
            <DesignGallery
              title={t("free_invoice.samples_pick", { defaultValue: "Samples" })}
              items={state.samples}
              value={state.sample}
              onChange={(name) => void chooseSample(name)}
            />
          </>
        )}
        {active === "layout" && (
          <DesignGallery
            title={t("free_invoice.layout_pick", { defaultValue: "Layout" })}
            items={[
              {
                name: "",
                label: t("free_invoice.layout_standard", { defaultValue: "Standard" }),
                preview: null,
              },
              ...state.layouts,
            ]}
            value={state.meta.layout}
            onChange={(layout) => state.setMeta({ layout })}
          />
        )}
        {active === "colour" && (
          <DesignGallery
            title={t("free_invoice.template_pick", { defaultValue: "Color" })}
            items={state.templates.map((template) => ({
              name: template.name,
              label: freeTemplateLabel(template.name, t),
              preview: template.preview,
            }))}
            value={state.meta.template}
            onChange={(template) => state.setMeta({ template })}
          />
        )}
      </TabPanel>
    </section>
  );
}
