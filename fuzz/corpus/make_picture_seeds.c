/* Writes the small PNG and JPEG seeds of corpus/png and corpus/jpeg, one per kind of picture
   the decoders must handle. Build and run from fuzz/corpus:
   cc make_picture_seeds.c -lpng -ljpeg -o /tmp/seeds && /tmp/seeds */
#include <stddef.h>
#include <stdio.h>

#include <jpeglib.h>
#include <png.h>

/* Generates tiny pictures from a computed byte pattern through libpng and libjpeg, so no source
   images are needed. main() lists the variants, and each writer describes its format, feeds the
   rows and closes the file. The row buffers have a fixed size, 128 bytes for PNG and 48 for JPEG,
   which a larger picture in main() must still fit. The png and jpeg directories must exist
   beforehand, as nothing here creates them. */
static void writePng(const char* path, int w, int h, int colorType, int depth, int interlace) {
  FILE* f = fopen(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, depth, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    png_byte alpha[4] = {255, 128, 0, 255};
    png_set_PLTE(png, info, palette, 4);
    png_set_tRNS(png, info, alpha, 4, NULL);
  }
  png_write_info(png, info);
  unsigned char row[8 * 8 * 2];
  /* Adam7 takes the whole picture once per pass, 7 times in all; without interlacing this is 1. */
  int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < h; ++y) {
      /* At depth 2 a byte holds four palette indices, and 0x55 keeps the low bit of each, so only
         entries 0 and 1 occur. */
      for (size_t i = 0; i < sizeof row; ++i) row[i] = (unsigned char)((i * 37 + y * 11) & (depth == 2 ? 0x55 : 0xff));
      png_write_row(png, row);
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  fclose(f);
}

static void writeJpeg(const char* path, int w, int h, int components, int progressive) {
  FILE* f = fopen(path, "wb");
  struct jpeg_compress_struct c;
  struct jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = w;
  c.image_height = h;
  c.input_components = components;
  /* Has to be set before jpeg_set_defaults(), which derives the file's colour space from it. */
  c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 50, TRUE);
  /* Has to follow jpeg_set_defaults(), which would reset the scan script to sequential. */
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  unsigned char row[16 * 3];
  /* jpeg_write_scanlines() advances next_scanline, which both ends the loop and varies the pattern
     from row to row. */
  while (c.next_scanline < c.image_height) {
    for (int i = 0; i < w * components; ++i) row[i] = (unsigned char)(i * 13 + c.next_scanline * 7);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  fclose(f);
}

int main(void) {
  writePng("png/palette.png", 4, 4, PNG_COLOR_TYPE_PALETTE, 2, PNG_INTERLACE_NONE);
  writePng("png/gray16.png", 4, 3, PNG_COLOR_TYPE_GRAY, 16, PNG_INTERLACE_NONE);
  writePng("png/gray-alpha-interlaced.png", 5, 5, PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_ADAM7);
  writePng("png/rgba16.png", 2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE);
  writeJpeg("jpeg/rgb.jpg", 16, 8, 3, 0);
  writeJpeg("jpeg/gray.jpg", 8, 8, 1, 0);
  writeJpeg("jpeg/progressive.jpg", 16, 16, 3, 1);
  return 0;
}
