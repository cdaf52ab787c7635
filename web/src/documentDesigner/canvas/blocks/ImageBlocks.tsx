import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { useBlockData } from "../designerHooks";
import { contentText, htmlHasContent, LayoutHtml } from "./blockParts";

export function designImageUrl(file: string): string | null {
  return file ? toServiceUrl(`/storage/design_image/${encodeURIComponent(file)}`) : null;
}

function imageSizeOf(value: unknown): number {
  return typeof value === "number" ? value : 20;
}

function DesignImage({ file, size, align }: { file: string; size: unknown; align: string }) {
  const src = designImageUrl(file);
  if (!src) return null;
  return (
    <div
      className="block-content-inner"
      style={{ textAlign: align === "center" || align === "right" ? align : "left", minHeight: "100px" }}
    >
      <img src={src} alt="" style={{ width: `${imageSizeOf(size)}%` }} />
    </div>
  );
}

function UploadZone({ isTemplateDesigner }: { isTemplateDesigner: boolean }) {
  if (!isTemplateDesigner) return null;
  const src = designImageUrl("upload-logo-document-design.png");
  return (
    <div className="block-inline-uploader">{src && <img className="logo-upload-btn" src={src} alt="" />}</div>
  );
}

export function LogoBlock({ frame }: { frame: BlockFrameProps }) {
  const { placeholders } = useBlockData();
  const { cell } = frame;
  const useText = cell.content?.useText === true;
  const file = contentText(cell, "imageFile");
  return (
    <GridBlockFrame frame={frame}>
      {useText ? (
        htmlHasContent(cell.content?.text) && (
          <LayoutHtml html={contentText(cell, "text")} placeholders={placeholders} />
        )
      ) : file ? (
        <DesignImage file={file} size={cell.content?.imageSize} align={contentText(cell, "imageAlign")} />
      ) : (
        <UploadZone isTemplateDesigner={frame.isTemplateDesigner} />
      )}
    </GridBlockFrame>
  );
}

export function CustomImageBlock({ frame }: { frame: BlockFrameProps }) {
  const { cell } = frame;
  const file = contentText(cell, "imageFile");
  return (
    <GridBlockFrame frame={frame}>
      {file ? (
        <DesignImage file={file} size={cell.content?.imageSize} align={contentText(cell, "imageAlign")} />
      ) : (
        <UploadZone isTemplateDesigner={frame.isTemplateDesigner} />
      )}
    </GridBlockFrame>
  );
}
