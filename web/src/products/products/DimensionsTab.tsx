import { useTranslation } from "react-i18next";
import { FormSection } from "../../foundation/ui/FormSection";
import { ColorField } from "./ColorField";
import type { ProductFormState } from "./productFormState";
import { ProductTextField } from "./ProductTextField";

export type DimensionsTabProps = { state: ProductFormState };

/** The product's free-text size, weight and colour. */
export function DimensionsTab({ state }: DimensionsTabProps) {
  const { t } = useTranslation();
  return (
    <div className="qv-form-narrow">
      <FormSection title={t("label.size", "Size")} first>
        <div className="qv-form-grid">
          <ProductTextField state={state} field="dimensionLength" label={t("label.length", "Length")} />
          <ProductTextField state={state} field="dimensionWidth" label={t("label.width", "Width")} />
          <ProductTextField state={state} field="dimensionHeight" label={t("label.height", "Height")} />
          <ProductTextField state={state} field="dimensionDepth" label={t("label.depth", "Depth")} />
          <ProductTextField state={state} field="dimensionDiameter" label={t("label.diameter", "Diameter")} />
          <ProductTextField state={state} field="dimensionOpening" label={t("label.opening", "Opening")} />
        </div>
      </FormSection>
      <FormSection title={t("label.weight_appearance", "Weight & appearance")}>
        <div className="qv-form-grid">
          <ProductTextField state={state} field="dimensionWeight" label={t("label.weight", "Weight")} />
          <ProductTextField state={state} field="dimensionVolume" label={t("label.volume", "Volume")} />
          <ColorField
            label={t("label.color", "Color")}
            value={state.form.dimensionColor}
            error={state.errors.dimensionColor}
            onChange={(value) => state.set("dimensionColor", value)}
          />
        </div>
      </FormSection>
    </div>
  );
}
